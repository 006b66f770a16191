// Stage 4's machines, the navy of the coast and the sea fort, in slate armour with white
// markings, each hull riding its own foam: patrol boats, the submarine, the battle cruiser, the
// floating fortress and its fittings, the hydrofoil gunship and its fittings, the attack boats
// and the ion shot.
#pragma once

#include "enemies/look.h"

namespace enemies {

// Hulls seen from above, bow up. The gunboat (`missiles` false) carries a turret ring forward,
// the missile boat a launcher deck aft.
void paintPatrolBoat(Cell& cell, bool missiles);
void paintSubmarine(Cell& cell);
// The 480-pixel cruiser, barbettes where its guns sit; frame 1 its burning wreck.
void paintCruiser(Cell& cell);
void paintSeaFortress(Cell& cell);
void paintHydrofoil(Cell& cell);
// The foam behind a hull, bow up; `churn` widens it. Frames move the foam.
void paintWakeFoam(Cell& cell, float churn);
// An attack boat leaving its wake; the frames roll the foam along.
void paintAttackBoat(Cell& cell);
// A box of four missile tubes.
void paintLauncher(Cell& cell);
// A signal lamp, off in frame 0 and lit in frame 1.
void paintLamp(Cell& cell);
// An armour plate that slides off toward the cell's left edge over the frames.
void paintShutter(Cell& cell);
// Two dock doors that part over the frames, showing the water inside.
void paintDockGate(Cell& cell);
void paintRadar(Cell& cell);
void paintBridgeTower(Cell& cell);
// The fortress's bow cannon, its armoured cover shut or slid back over a glowing breech.
void paintBowCannon(Cell& cell, bool open);
// The hydrofoil's wing pod, its armour petals shut (frame 0) or open on two emitters (frame 1).
void paintWingPod(Cell& cell);
// The hydrofoil's tail housing, the afterburner shut (frame 0) or open (frame 1).
void paintTailHousing(Cell& cell);
void paintCanopy(Cell& cell);
// A ball of ion light pulsing over four frames.
void paintIonShot(Cell& cell);

}  // namespace enemies
