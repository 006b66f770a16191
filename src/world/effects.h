// Effects: the spawner of the visual effect records and the standard explosions.
#pragma once

// Takes the first free slot of the layer (0..3) and starts an effect of the kind there; a kind
// code of 100 or more moves and brakes. Returns the slot, or -1 when the layer is full.
int spawnEffect(int kind, double x, double y, int heading, double speed, double scale, int layer,
                int spriteAngle);
// The explosion of the player's ship.
void explodePlayer(double x, double y);
