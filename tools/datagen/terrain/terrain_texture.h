// Seamless pixel textures of the map chips: surfaces, wall tops and their rims, in map
// coordinates (x right = the map's +x, the player's up; light falls from +x and -y).
#pragma once

#include "../../mapc/chip_layout.h"
#include "paint/canvas.h"

namespace terrain {

inline constexpr int kChip = chips::kChipPixels;

// Tiled fractal noise, 0..1, repeating every `period` pixels on both axes.
float tiledFbm(float x, float y, int period, int octaves, uint32_t seed);

// The colour of a surface look at pixel (x, y) of a chip (0..31, seamless across chips);
// `frame` 0..3 animates water-like looks.
paint::Color surfaceTexel(chips::Look look, int x, int y, int frame);

// The same texel as seen within `distance` pixels of an edge toward a different surface.
paint::Color surfaceRim(chips::Look look, paint::Color base, float distance);

// The top of a wall style at (x, y), and its bevel lighting for an edge at `distance` pixels on
// the side facing (nx, ny) (map axes).
paint::Color wallTexel(chips::Look look, int x, int y);
paint::Color bevelled(paint::Color top, float distance, float nx, float ny);

// Copies the 32 x 32 region at (x, y) of a larger picture into chip `index` of the sheet.
paint::Canvas cutChip(const paint::Canvas& picture, int x, int y, int size);

}  // namespace terrain
