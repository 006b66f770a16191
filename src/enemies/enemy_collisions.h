// The collision step of an active enemy's frame: the ship touching it, then every live player
// shot against it.
#pragma once

struct Enemy;
struct HurtingShots;

// Contact costs the enemy 64 hit points whenever the ship is alive, even when the ship's own
// rules ignore the hit (while it blinks).
void collideWithPlayer(Enemy& enemy);
// Shots in slot order: a beam is cut where the enemy blocks it, a consumable shot ends on a hit
// it does not kill with, and homing missiles are offered the enemy as a target point.
void collideWithPlayerShots(Enemy& enemy, const HurtingShots& shots);
