// The hydrofoil gunship, stage 4's second boss: what its hull and its parts share. It rises out
// of the sea with water streaming off it, lights its jets and fights in three phases, each
// announced before it starts: strafing with its nose turret and side guns; at two thirds of its
// strength the wing pods open and, after their glow has charged, throw fans of ion shots; at
// one third the afterburner opens, and after the canopy's glow has charged it makes a ramming
// run down the ship's line, dropping a ring of pellets where it turns, and sprays a spiral as
// it climbs back. When its time is up it climbs away; shot down, it falls burning into the sea.
#pragma once

#include <cstdint>

#include "stages/stage04/naval.h"

struct Enemy;
struct EnemyPart;

// The battle phase, in the hull's workInt1.
enum HydrofoilPhase : int32_t {
    kRising = 0,        // coming up out of the water; nothing can touch it yet
    kStrafing = 1,      // nose turret and side guns
    kIonStorm = 2,      // the pods open and fire ion fans after each charge
    kAfterburner = 3,   // ramming runs and the climbing spiral
    kClimbingAway = 4,  // out of time
};

// The ramming run's steps, in the hull's workShort during the afterburner phase.
constexpr int16_t kHovering = 0;
constexpr int16_t kCharging = 1;  // the canopy glows, the hull lines up on the ship
constexpr int16_t kRamming = 2;
constexpr int16_t kClimbing = 3;

// Part variants.
constexpr int32_t kPodShut = 0;  // wing pods, image 1 open
constexpr int32_t kTail = 0;     // tail housing, image 1 with the afterburner open
constexpr int32_t kNoseTurret = 2;
constexpr int32_t kSideGun = 3;   // image 4 as it fires
constexpr int32_t kJetFlame = 6;  // images 6 (idle) to 10 (afterburner)
constexpr int32_t kCanopy = 11;

// Entries of the hull's extraParts.
constexpr int16_t kCanopyEntry = 0;
constexpr int16_t kPodEntries[] = {2, 3};
constexpr int16_t kPodGlowEntries[] = {7, 8};
constexpr int16_t kCanopyGlowEntry = 9;

// The hull's phase as its parts see it (kClimbingAway without a hull), and whether its guns
// may fire: it is up, active and its time not yet up.
inline int32_t hydrofoilPhase(const EnemyPart& part) {
    return hullPhase(part, kClimbingAway);
}
inline bool hydrofoilGunsFree(const EnemyPart& part) {
    return hullGunsFree(part, kStrafing, kAfterburner);
}
// Parts take the hull's fading and growth while it rises and falls.
void followHydrofoilLook(EnemyPart& part, double ownScale);
