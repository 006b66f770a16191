// Stage 7's own machines, in the violet and magenta of the orbital fleet: the battleships in
// three sizes and their broken halves, their guns and bridges, the corvette and the flagship.
// Fittings are painted where the game attaches the parts, so sockets and plates line up.
#pragma once

#include "enemies/look.h"

namespace enemies {

// A battleship lying across the cell, bow to the player's right; size 0..2 (small, medium,
// large). Frame 1 has its running lights lit.
void paintOrbitBattleship(Cell& cell, int size);
// The halves of a broken hull: frames 0 and 1 the bow and the stern half, 2 and 3 the same
// burning.
void paintOrbitBattleshipHalves(Cell& cell, int size);
// The battleships' guns by frame: twin guns recoiling (0..4), flak (5..9), heavy cannons (0..4
// of the heavy set), the beam turret charging (5..9), heavy flak (10..14).
void paintOrbitTurret(Cell& cell, bool heavy);
// A battleship's bridge tower.
void paintOrbitBridge(Cell& cell);
// The corvette: a small warship crossing the field, bow to the right; frame 1 its gun ports
// flash.
void paintOrbitCorvette(Cell& cell);
// The flagship, nose toward the player, engines at the top; `wreck` burns it out.
void paintOrbitFlagship(Cell& cell, bool wreck);

}  // namespace enemies
