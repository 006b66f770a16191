// Things that are not machines: rocks, clouds, smoke and dust, the planet, footprints and
// plain fields of colour.
#pragma once

#include "enemies/look.h"

namespace enemies {

void paintRock(Cell& cell, int look);
// Soft clouds; `dense` fills most of the cell (backdrop banks).
void paintCloud(Cell& cell, float coverage, Color tint);
// Billowing dust or smoke growing over the frames.
void paintDust(Cell& cell, Color tint);
void paintPlanet(Cell& cell);
void paintFootprint(Cell& cell);
// A flat dark silhouette for a cast shadow of the cell's size (ellipse or rounded box).
void paintShadowShape(Cell& cell, bool round);
// A soft-edged field of one colour (screen flashes, fades).
void paintField(Cell& cell, Color color, float softEdge);

}  // namespace enemies
