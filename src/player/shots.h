// Spawning into the shot table and where attached shots sit.
#pragma once

#include <cstdint>

// Clears the slot to its defaults (ship-owned, scale 100, flying frame 4, a projectile hit by
// its circles, no lock) and marks it spawned; the kind's handler finishes the set-up on the next
// update. A slot outside the table is ignored.
void spawnShot(int32_t kind, int16_t variant, double x, double y, int16_t param, double extra,
               int16_t angle, int slot);
// spawnShot at the owner's position plus (dx, dy), remembering the offset and the owner
// (0 and 1 are the pods, anything above 1 the ship).
void spawnPodShot(double dy, double dx, int16_t owner, int16_t angle, int slot, int32_t kind,
                  int16_t variant);
// The owner's current position plus the slot's attach offset.
double shotAnchorX(int slot);
double shotAnchorY(int slot);
// Circle `index` of the slot, on the shot's own x axis.
void setShotCircle(int slot, int index, int16_t radius, double localX);
// First free slot of first..last, or -1.
int firstFreeShot(int first, int last);
// Every slot free (stage entry and checkpoint restart).
void resetShots();
