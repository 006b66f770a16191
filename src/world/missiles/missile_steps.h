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
// Every live player shot against the flying missile, in slot order.
void testShotsAgainstMissile(Missile& missile);
