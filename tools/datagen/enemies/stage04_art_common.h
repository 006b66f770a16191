// What stage 4's painters share: the stage's look and the pieces its hulls and fittings are
// drawn from.
#pragma once

#include "enemies/look.h"

namespace enemies::naval {

constexpr int kLook = 4;
inline const Color kShade = Color::hex(0x000000, 0.35f);
inline const Color kDeck = Color::hex(0x6a7684);
inline const Color kDarkWater = Color::hex(0x0a1a28);
inline const Color kFoam = Color::hex(0xf4f8fc, 0.75f);

Color white(float alpha);
// A hull outline, bow up: a pointed bow over `bow` of the length, straight sides, a squared
// stern. Fractions of the cell.
Shape hullShape(const Cell& c, float beam, float length, float bow);
// Spray thrown off the bow and along the waterline, under the hull.
void bowSpray(Cell& c, const Shape& hull, float bowY, float width);
// A hull with its deck inset.
void paintHull(Cell& c, const Shape& hull, float deckInset);
// A turret's barbette, a raised block, a row of bridge windows, a marking stripe across a shape.
void ringAt(Cell& c, Vec2 at, float r);
void block(Cell& c, Rect r, float corner);
void windows(Cell& c, float x0, float x1, float y, float size);
void stripe(Cell& c, const Shape& within, float y0, float y1);
// Weathering and the dark rim.
void finish(Cell& c);

}  // namespace enemies::naval
