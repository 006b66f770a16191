// One part's frame, run from its owner's update, and the part's own hit tests.
#pragma once

#include <cstdint>

struct EnemyPart;
struct HurtingShots;

// The part's kind routine, timers, terrain cover, the player's shots against its own hit points,
// and dying or vanishing with its owner and parent part.
void updatePart(EnemyPart& part);
// The same, with the shots listed when the owner's turn began.
void updatePart(EnemyPart& part, const HurtingShots& shots);

// A circle of `radius` at (px, py) against the attached, active part's circles: its hitPoints on
// a hit, kMiss otherwise.
int32_t hitTestPart(int16_t radius, double px, double py, EnemyPart& part);

// How far from the part's position its circles reach.
double partHitReach(const EnemyPart& part);

// A beam from (startX, startY) to (endX, endY) widened by `width` against the part's circles;
// on a hit the end point moves to the contact point and the part's hitPoints are returned.
int32_t sweepTestPart(int16_t width, double startX, double startY, double& endX, double& endY,
                      int shotSlot, EnemyPart& part);
