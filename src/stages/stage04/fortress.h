// The floating fortress, stage 4's first boss: what its hull and its parts share. It steams
// into the sea fort's basin and holds station there while its guns fire. Its battle runs in
// three phases the parts read from the hull: a broadside from the deck guns while armoured
// shutters cover its core; the shutters slide open (once both heavy turrets are gone, or after
// a while) and the core fires rings while missile hatches open in pairs; at half the core's
// strength its thrusters roar, the bow cannon throws ion volleys and attack boats run out of
// its stern dock. The fight ends with the core: its fall speeds the scroll up and lets the
// basin's loop go, so the chase runs on to the second boss.
#pragma once

#include <cstdint>

#include "stages/stage04/naval.h"

struct Enemy;
struct EnemyPart;

// The battle phase, in the hull's workInt1.
enum FortressPhase : int32_t {
    kSteamingIn = 0,  // guns quiet until it is on station
    kBroadside = 1,   // core shut; heavy turrets and light guns fire
    kCoreOpen = 2,    // shutters open; core rings and missile pairs
    kLastStand = 3,   // bow cannon volleys and attack boats; the hull sways wider
    kOutOfTime = 4,   // guns silent, it steams off ahead
};

// Part variants.
constexpr int32_t kCore = 0;
constexpr int32_t kMissileHatch = 1;  // images 1 (shut) to 4 (open)
constexpr int32_t kMissileHatchOpen = 4;
constexpr int32_t kShutter = 5;  // images 5 (closed) to 8 (slid away)
constexpr int32_t kShutterOpen = 8;
constexpr int32_t kHeavyTurret = 0;  // image 1 as it fires
constexpr int32_t kLightGun = 2;     // image 3 as it fires
constexpr int32_t kRadar = 4;
constexpr int32_t kDockGate = 5;  // images 5 (shut) to 8 (open)
constexpr int32_t kDockGateOpen = 8;
constexpr int32_t kBridge = 0;
constexpr int32_t kWake = 1;       // images 1 and 2
constexpr int32_t kBowCannon = 3;  // image 4 while its cover is open
constexpr int32_t kBowCannonOpen = 4;

// Entries of the hull's extraParts.
constexpr int16_t kCoreEntry = 0;
constexpr int16_t kHeavyTurretEntries[] = {7, 8};
constexpr int16_t kDockGateEntry = 14;
constexpr int16_t kFirstBoatEntry = 20;
constexpr int16_t kBoatEntries = 8;

// The hull's phase as the parts see it (kOutOfTime without a hull), and whether the guns may
// fire: the hull on station, active and its time not yet up.
inline int32_t fortressPhase(const EnemyPart& part) {
    return hullPhase(part, kOutOfTime);
}
inline bool fortressGunsFree(const EnemyPart& part) {
    return hullGunsFree(part, kBroadside, kLastStand);
}
// Frames the hull has spent in its current phase (workInt2).
int32_t fortressPhaseAge(const EnemyPart& part);

// The bow cannon's volleys in the last stand (a hull piece that fires).
void runBowCannon(EnemyPart& part);

// The core's fall: the chase speeds up (scroll speed -2) and the basin's loop is let go.
void fortressCoreFallen();
// Lets go the loop the view is in, or else the next one ahead of it.
void releaseBasinLoop();
