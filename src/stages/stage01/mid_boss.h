// What the mid-boss and its parts agree on: the part variants it is built from and its phases.
#pragma once

#include <cstdint>

// Variants of the mid-boss part kind. A hatch and an aimed gun animate through their range.
constexpr int32_t kNoseMount = 0;
constexpr int32_t kWingMount = 1;
constexpr int32_t kThreeWayTurret = 2;
constexpr int32_t kSweepingGun = 3;
constexpr int32_t kHatchClosed = 4;
constexpr int32_t kHatchOpen = 7;
constexpr int32_t kHatchWreck = 8;
constexpr int32_t kAimedGunClosed = 10;
constexpr int32_t kAimedGunOpen = 13;

// The mid-boss's phase (its workShort): 0 entering, 1..100 hovering, above that leaving.
constexpr int16_t kLastHoverPhase = 100;
