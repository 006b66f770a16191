// The staff roll of the ending: the lines of the staff text rise across the screen one pixel
// per game frame, 30 pixels apart, drawn with the HUD over the fading picture.
#pragma once

#include <cstdint>

#include "stages/ending/staff_roll_state.h"

// Draws the lines that lie on the screen; changes nothing.
void drawStaffRoll();
// One game frame of the roll (also the frames fast-forward does not show): once its last line
// has passed the top of the screen the roll is emptied, else it moves on by a pixel.
void stepStaffRoll();
// The roll waits at its start while something on the screen still holds it.
void holdStaffRoll();
