// The sine and cosine tables of the 1024-unit angle circle, filled once at start-up.
#pragma once

constexpr int kAngleUnits = 1024;  // one full turn

extern double sinTable[kAngleUnits];
extern double cosTable[kAngleUnits];

// Fills both tables; the quarter-turn entries whose true value is zero are made exactly zero
// so that axis-aligned motion never drifts.
void buildTrigTables();
