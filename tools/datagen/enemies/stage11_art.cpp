/*
 * Paints one fleet carrier by drawing the carrier deck in the ending's look, then pulling every
 * covered pixel toward the haze colour by an amount that grows with distance.
 */
#include "enemies/stage11_art.h"

#include "enemies/one_offs.h"

namespace enemies {

namespace {

constexpr int kEndingLook = 11;
constexpr int kNearest = 5;
constexpr float kHazePerDepth = 0.14f;  // the farthest carrier keeps little over half its colour
const paint::Color kHaze = paint::Color::hex(0x1c2a48);

}  // namespace

void paintFleetCarrier(Cell& cell, int depth) {
    paintCarrierDeck(cell, kEndingLook);
    // Depth 5 gets no haze, while depth 1 gets 0.14 × 4 = 0.56.
    const float haze = kHazePerDepth * float(kNearest - depth);
    paint::Canvas& canvas = cell.canvas;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            paint::Color& p = canvas.at(x, y);
            if (p.a > 0) p = paint::mix(p, kHaze * p.a, haze);
        }
}

}  // namespace enemies
