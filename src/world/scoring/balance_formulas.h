// The balance formulas that turn difficulty, stage and rank into enemy fire, bullet speed and
// toughness. mix is an enemy's own weight: 0..100 ordinary, above 100 large, 2000 on bosses.
#pragma once

#include <cstdint>

// balanceTable value 0..5 of the current difficulty, blended toward the next harder one on
// stages 3..10.
int32_t balanceValue(int index);

// Frames between shots for a base interval; never below 2, 0 for a base of 0.
int32_t fireInterval(int32_t base, int32_t mix, int32_t rank);
// A per-frame rate (turning, acceleration) scaled by difficulty and rank; 0 for x 0.
double fireRate(double x, int32_t mix, int32_t rank);
double bulletSpeed(double speed, int32_t mix, int32_t rank);
// Hit points grow with the rank and with the player's two weapon levels.
int32_t scaleHitPoints(int32_t base, int32_t rank);
