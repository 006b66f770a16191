// The weapon step's own counters: cooldowns, laser charges, auto-fire and the last volley group.
#pragma once

#include <cstdint>

constexpr int kCooldownPairs = 5;  // pair k for weapon kind k; pair 4's main is the bomb's
constexpr int kBombCooldownPair = 4;
enum CooldownRole : int { kCooldownMain = 0, kCooldownSub = 1 };
enum LaserChargeKind : int { kChargeGreen = 0, kChargeBlue = 1 };
enum WeaponKind : int16_t { kWeaponRed = 0, kWeaponGreen = 1, kWeaponBlue = 2 };

struct WeaponState {
    int16_t weaponCooldown[kCooldownPairs][2] = {};
    int16_t laserCharge[2][2] = {};  // [pod][kChargeGreen / kChargeBlue]
    int16_t autoFire = 0;            // 12 while the shot input is held, then counts down
    int16_t volleyGroup = 0;         // the group of the last main volley, for the RED fan
};
