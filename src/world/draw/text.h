// Bitmap-font text: glyphs and right-aligned numbers drawn turned a quarter turn, lines running
// down the drawing surface's y axis.
#pragma once

#include <cstdint>

constexpr int kFontCells = 96;  // 16 x 6 cells, character codes 32..127 in code order

// The three cut font sheets (96 handles each), kept by the image loader for the display pass.
// A null table draws nothing in that font.
void setFontSheets(const int32_t* large, const int32_t* largeHighlighted, const int32_t* small);

// Large font: glyph i centred at surface (630 - row, col + 8 + 16 i).
void drawTextLarge(int row, int col, const char* text, bool highlighted);
// A non-negative value right-aligned in digits + 1 positions from col; leading zeros are not
// drawn and a longer value shows only its lowest digits + 1 digits.
void drawNumberLarge(int64_t value, int col, int row, int digits, bool highlighted);

// Small font: glyph i centred at surface (632 - row, col + 5 + 11 i).
void drawTextSmall(int col, int row, const char* text);
void drawNumberSmall(int64_t value, int col, int row, int digits);
