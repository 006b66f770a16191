// Encoding a painted sheet into the bytes of its file (BMP or PNG by the path's extension).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "paint/sheet.h"

namespace paint {

// The file bytes; an empty result means the encoder failed (message on stderr).
std::vector<uint8_t> encodeSheet(const Sheet& sheet);
bool isPngPath(const std::string& path);

}  // namespace paint
