// The ending's own pictures: the fleet of carriers at five depths.
#pragma once

#include "enemies/look.h"

namespace enemies {

// One carrier of the fleet, the same class as the player's own, seen from `depth` 1 (farthest)
// to 5 (nearest): the farther, the deeper it sinks into the blue haze of the height.
void paintFleetCarrier(Cell& cell, int depth);

}  // namespace enemies
