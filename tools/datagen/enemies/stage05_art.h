// Stage 5's own pictures, the rail yard's armoured trains and the rail fortress: gunmetal
// armour on bogies, yellow hazard chevrons, and weapons that read as what they do.
#pragma once

#include "enemies/look.h"

namespace enemies {

// The rail fortress (upright 256 x 384): a war train wide enough to straddle the yard's
// tracks, with sockets for its core, turrets, hatches and launchers where its parts sit.
void paintRailFortress(Cell& cell);
// The train sheet: engine, gun car, missile car, cannon car, and a burnt-out car.
void paintTrainCar5(Cell& cell);
// The rail cannon (stored, muzzle toward +x): stowed, run out, recoiling, run out and hot.
void paintRailCannon(Cell& cell);
// The hover sentry: a round rotor platform (its gun is a separate part).
void paintSentry(Cell& cell);
// A painter whose last frame shows the machine burnt out.
CellPainter lastFrameBurnt(CellPainter living);

}  // namespace enemies
