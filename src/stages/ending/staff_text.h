// The staff text of the ending ("data/end/staff.txt"): plain text, one roll line per text
// line, ended by LF, CR LF or a lone CR. The first 64 lines are read, each cut to its first
// 63 bytes; lower case shows as upper case and a byte the font lacks leaves a gap. A blank
// line is a gap in the roll. At 16 pixels a glyph from column 32, 27 characters fit across
// the screen.
#pragma once

#include <cstdint>

#include "stages/ending/staff_roll_state.h"

constexpr const char* kStaffTextPath = "data/end/staff.txt";

// Reads the staff text at `path` into `roll` and returns the number of lines read: 0 for a
// missing, unreadable or empty file. Whatever the file holds, every line read is a
// zero-terminated text of at most 63 bytes and at most 64 lines are read.
int16_t readStaffText(const char* path, StaffRoll& roll);
