// Turning rendered samples into the game's file formats, and writing files only on change.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dsp.h"

using Bytes = std::vector<uint8_t>;

Bytes encodeWav16(const Samples& mono);  // 16-bit PCM, one channel
Bytes encodeOggVorbis(const Samples& interleavedStereo, float quality, uint32_t serial);

// Writes the file (creating folders) unless it already holds exactly these bytes.
// Returns false on a write failure.
bool writeIfChanged(const std::string& path, const Bytes& bytes, bool& written);
