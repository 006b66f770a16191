// Files holding one decimal number: the format of every option and record file.
#pragma once

#include <cstddef>
#include <cstdint>

// Paths are game paths ("Option/screen.dat"), placed by platform/game_folders.h.

// The leading integer of the text (white space skipped, sign allowed), or false when it holds
// no number or one outside [minValue, maxValue]. Reads at most length bytes.
bool parseNumberText(const char* text, size_t length, int64_t minValue, int64_t maxValue,
                     int64_t* out);

// parseNumberText over the start of the file; false also when the file is missing.
bool readNumberFile(const char* path, int64_t minValue, int64_t maxValue, int64_t* out);

// Replaces the file with the number and a CR LF (see atomic_write.h); false, with the failure
// noted for the on-screen report, when it cannot be written. Folders are never created.
bool writeNumberFile(const char* path, int64_t value);
