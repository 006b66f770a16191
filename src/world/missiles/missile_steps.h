// The steps of one missile's frame that its files share.
#pragma once

#include <cstdint>

struct Missile;

constexpr int16_t kMissileFlying = 2;

void clearMissile(Missile& missile);
// The kind's routine: set-up, flight and the end.
void runMissileKind(Missile& missile);
// The draw step of the frame: fades the flash, notes whether the missile is on screen, draws.
void drawMissileStep(Missile& missile);
// One of the missile's circles overlaps the circle (x, y, radius).
bool missileTouchesCircle(const Missile& missile, double x, double y, int16_t radius);
// Every live player shot against the flying missile, in slot order.
void testShotsAgainstMissile(Missile& missile);
