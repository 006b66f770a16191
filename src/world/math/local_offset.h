// Points given in a record's own turned frame (hit circles, muzzles, attached parts) placed
// in the world.
#pragma once

// originX + localX cos(angle) - localY sin(angle); angle in units, truncated, any turn.
double offsetX(double originX, double localX, double localY, double angle);
// originY + localX sin(angle) + localY cos(angle).
double offsetY(double originY, double localX, double localY, double angle);
