// Files holding one decimal number: the format of every option and record file.
#pragma once

#include <cstdint>

// Paths are game paths ("Option/screen.dat"), placed by platform/game_folders.h.

// The leading integer of the file (white space skipped, sign allowed), or false when the file
// is missing, holds no number, or holds one outside [minValue, maxValue].
bool readNumberFile(const char* path, int64_t minValue, int64_t maxValue, int64_t* out);

// Writes the number and a CR LF. A file that cannot be written (a missing folder) is skipped
// silently; folders are never created.
void writeNumberFile(const char* path, int64_t value);
