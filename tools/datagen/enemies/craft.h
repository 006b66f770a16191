// Aircraft and spacecraft hulls built from a handful of proportions, nose up as the player
// sees them: fighters, gunships, carriers, capital ships.
#pragma once

#include "enemies/look.h"

namespace enemies {

// Proportions are fractions of the cell (width across, height along the nose-to-tail axis).
struct CraftPlan {
    float length = 0.9f;     // fuselage length
    float body = 0.2f;       // fuselage width
    float span = 0.9f;       // wing span
    float wingAt = 0.45f;    // where the wing root's leading edge meets the fuselage
    float chord = 0.3f;      // wing root chord
    float tipChord = 0.12f;  // wing tip chord
    float sweep = 0.22f;     // how far the tips sit behind the root
    float tailSpan = 0.4f;   // tailplane span (0: none)
    int engines = 2;         // nozzles at the tail
    int pods = 0;            // weapon pods under each wing
    bool canopy = true;
    bool twinBoom = false;  // two fuselages instead of one (heavy craft)
    float bank = 0;         // -1..1: a banking frame foreshortens one wing
    int look = kLookShared1;
};

void paintCraft(Cell& cell, const CraftPlan& spec);

// A long warship lying across the cell (bow to the left in the player's view when
// `bowLeft`), with superstructure, turret rings and engine block.
void paintCapitalShip(Cell& cell, int look, bool bowLeft, int turrets);

}  // namespace enemies
