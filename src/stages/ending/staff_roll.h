// The staff roll of the ending: the lines of the staff text rise across the screen one pixel
// per game frame, 30 pixels apart, drawn with the HUD over the fading picture.
//
// The staff text ("data/end/staff.txt") is plain text, one roll line per text line, ended by
// LF, CR LF or a lone CR. The first 64 lines are read, each cut to its first 63 bytes; lower
// case shows as upper case and a byte the font lacks leaves a gap. A blank line is a gap in
// the roll. At 16 pixels a glyph from column 32, 27 characters fit across the screen.
#pragma once

#include <cstdint>

#include "stages/ending/staff_roll_state.h"

constexpr const char* kStaffTextPath = "data/end/staff.txt";

// Reads the staff text at `path` into `roll` and returns the number of lines read: 0 for a
// missing, unreadable or empty file. Whatever the file holds, every line read is a
// zero-terminated text of at most 63 bytes and at most 64 lines are read.
int16_t readStaffText(const char* path, StaffRoll& roll);

// Draws the lines that lie on the screen; changes nothing.
void drawStaffRoll();
// One game frame of the roll (also the frames fast-forward does not show): once its last line
// has passed the top of the screen the roll is emptied, else it moves on by a pixel.
void stepStaffRoll();
// The roll waits at its start while something on the screen still holds it.
void holdStaffRoll();
