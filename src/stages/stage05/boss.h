// Stage 5's boss, the rail fortress: a armoured war train wide enough to straddle the yard's
// tracks. It overtakes the ship from behind, settles ahead of it and runs on at the ship's
// pace while its weapons take turns: deck turrets and missile hatches first, flank launchers
// and spray guns once its reactor core is down to two thirds, the rail cannon at one third.
// Every change of phase is announced with the horn and a lull in the fire. The fight ends with
// the core; when its time is up it pulls away up the line.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;

// The attack phase, kept in the hull's workInt1; it only ever rises.
enum RailFortressPhase : int32_t {
    kNoAttack = 0,   // arriving
    kEscort = 1,     // deck turrets and missile hatches
    kBroadside = 2,  // flank launchers and spray guns; the deck turrets are blown off
    kRailCannon = 3  // the rail cannon, spray guns and hatches; the launchers are blown off
};

// The hull's movement, kept in its workShort.
constexpr int16_t kArriving = 0;
constexpr int16_t kRunningAhead = 1;
constexpr int16_t kTimeUp = 100;

// The part kinds and the variants that select each part's role and first image.
constexpr int32_t kCoreKind = 24;
constexpr int32_t kTurretKind = 25;
constexpr int32_t kBatteryKind = 26;
constexpr int32_t kGlowKind = 21;  // the shared glow that hangs on a parent part

constexpr int32_t kCore = 0;
constexpr int32_t kCannonStowed = 1;  // 1 stowed, 2 run out, 3 recoiling, 4 run out and hot
constexpr int32_t kCannonOut = 2;
constexpr int32_t kCannonRecoil = 3;
constexpr int32_t kCannonHot = 4;
constexpr int32_t kDeckTurret = 0;  // 0, 1 firing, 3 burnt
constexpr int32_t kDeckTurretFiring = 1;
constexpr int32_t kDeckTurretBurnt = 3;
constexpr int32_t kHatchShut = 4;  // opens through 4..8, 9 burnt
constexpr int32_t kHatchOpen = 8;
constexpr int32_t kHatchBurnt = 9;
constexpr int32_t kLauncherShut = 0;  // opens through 0..4, 5 burnt
constexpr int32_t kLauncherOpen = 4;
constexpr int32_t kLauncherBurnt = 5;
constexpr int32_t kSprayGun = 6;  // spins through 6..10, 11 burnt
constexpr int32_t kSprayGunLast = 10;
constexpr int32_t kSprayGunBurnt = 11;

// extraParts entries the parts find each other by.
constexpr int16_t kCoreEntry = 0;
constexpr int16_t kCannonEntry = 1;
constexpr int16_t kGlowEntry = 2;

// The phase a part may fire in: kNoAttack while the fortress arrives, changes phase, has run
// out of time or is gone.
int32_t firingPhase(const EnemyPart& part);
// The phase reached so far, whether or not the guns may fire.
int32_t reachedPhase(const EnemyPart& part);
