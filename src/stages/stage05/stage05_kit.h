// What stage 5's handlers share: the rail sounds, aiming at the ship, fans of shots, and the
// rule that a ground record rides the rails (its own speed along the track plus the scroll).
#pragma once

#include <cstdint>

// The horn is a one-shot; the rumble of wheels on rails is a seamless loop, kept sounding by
// every train (and the rail fortress) while it runs on the screen and faded when none does.
constexpr int kHornSound = 0;
constexpr int kRumbleSlot = 37;
void keepRumbling();

constexpr int32_t kRailSlugKind = 16;
constexpr int16_t kShotMargin = 64;

// The bearing from a point to the ship.
double bearingToShip(double x, double y);

// A muzzle may fire once it lies inside the screen and the scene has begun.
bool muzzleClear(double x, double y);

// `count` shots of a kind spread `spread` apart around `centre`, all from one point; the
// number actually fired.
int fireFan(int32_t kind, double x, double y, double speed, double centre, int count,
            double spread);
