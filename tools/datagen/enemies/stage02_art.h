// Stage 2's own machines beyond the walking boss's hull and legs: the river gunboat and the
// three guns the boss's hatches raise.
#pragma once

#include "enemies/look.h"

namespace enemies {

// A hovercraft gunboat, bow up: rubber skirt, armoured deck, bridge and two ducted fans aft.
void paintRiverHovercraft(Cell& cell);
// The hatch guns by frame: 0 the beam gun, 1 the twin gun that fires fore and aft, 2 the
// triple gun with splayed barrels, 3 a shot-off gun.
void paintHatchGun(Cell& cell);

}  // namespace enemies
