// The shared look of enemy pictures: stage palettes, supersampled cell painting, weathering,
// outlines and the wreck treatment.
#pragma once

#include <cstdint>
#include <functional>

#include "paint/canvas.h"
#include "paint/color.h"
#include "paint/fill.h"
#include "paint/noise.h"
#include "paint/shape.h"
#include "paint/sheet.h"

namespace enemies {

using paint::Canvas;
using paint::Color;
using paint::Rect;
using paint::Shape;
using paint::Vec2;

// The colours one stage's machines are built from.
struct Palette {
    Color hull;     // main armour
    Color hullAlt;  // second armour tone (wings, skirts)
    Color metal;    // bare metal: barrels, treads, joints
    Color accent;   // markings and stripes
    Color glass;    // canopies and sensor eyes
    Color glow;     // engine and weapon light
};

// Looks: 0 = the first shared set, 12 = the second shared set, 1..11 = the stages.
constexpr int kLookShared1 = 0;
constexpr int kLookShared2 = 12;
const Palette& lookPalette(int look);
// The look a data path belongs to, from its folder ("standard1", "stage07", ...).
int lookOfPath(const char* path);

// What a painter gets for one cell: the canvas (supersampled by `k`), the frame of the sheet
// and the number of frames, and a seed fixed by the file's path.
struct Cell {
    Canvas& canvas;
    float k;
    int frame;
    int frames;
    uint64_t seed;
    float w() const { return float(canvas.width()); }
    float h() const { return float(canvas.height()); }
    Vec2 at(float fx, float fy) const { return {fx * w(), fy * h()}; }
    uint64_t fileSeed() const { return seed - uint64_t(frame) * 7919u; }
    float phase() const { return frames > 1 ? float(frame) / float(frames - 1) : 0.0f; }
};

using CellPainter = std::function<void(Cell&)>;

// Paints every cell of the sheet, small ones at twice the size for clean edges and detail.
// With `forwardIsX` the painter gets the cell as stored (+x the direction of flight) instead
// of upright.
void paintCells(paint::Sheet& sheet, const CellPainter& painter, bool forwardIsX);

// Multiplies colour by slow noise so that large flat armour does not look flat.
void weather(Canvas& c, float k, uint64_t seed, float strength = 0.18f);
// Turns a finished machine into its burnt wreck: darkened, scorched, holed and cracked.
void wreckify(Canvas& c, float k, uint64_t seed);
// A dark band around everything opaque on the canvas, so silhouettes read on any ground.
void rim(Canvas& c, float k, Color color = Color::hex(0x101214, 0.85f));

}  // namespace enemies
