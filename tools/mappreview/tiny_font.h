// A 3 x 5 pixel font of digits and capitals for the labels of the map preview.
#pragma once

#include <cstdint>

// Rows of the glyph top to bottom, three bits each (bit 2 = left column); 0 for unknown.
const uint8_t* tinyGlyph(char c);
