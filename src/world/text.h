// Bitmap-font text: glyphs and right-aligned numbers drawn turned a quarter turn, lines running
// down the drawing surface's y axis.
#pragma once

#include <cstdint>

// Large font: glyph i centred at surface (630 - row, col + 8 + 16 i).
void drawTextLarge(int row, int col, const char* text, bool highlighted);
// A non-negative value right-aligned in digits + 1 positions from col; leading zeros are not
// drawn and a longer value shows only its lowest digits + 1 digits.
void drawNumberLarge(int64_t value, int col, int row, int digits, bool highlighted);
