// The floating fortress's core and what guards it: the armoured shutters that keep shots off it
// through the broadside, the core itself, which throws rings of pellets once it is open and whose
// fall ends the fight, the missile hatches that open in pairs to launch shootable missiles, and
// the bow cannon's ion volleys of the last stand, each shown before it comes (the hatches open,
// the cannon's cover slides back).
#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage04/fortress.h"
#include "stages/stage04/naval.h"
#include "stages/stage04/stage04.h"
#include "stages/stage_bosses.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/missiles/missiles.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int32_t kBossMix = 2000;
constexpr int16_t kCoreRadius = 46;
constexpr int32_t kFortressKind = 24;
constexpr int32_t kStepFrames = 6;  // shutters and hatches change image every sixth frame
constexpr int16_t kOpeningShake = 12;
constexpr double kShutterScale = 200.0;

constexpr double kRingSpeed = 1.8;
constexpr int32_t kRingTurn = 9;  // each ring turned a little from the last
constexpr int32_t kRingIntervalOpen = 50;
constexpr int32_t kRingIntervalLastStand = 80;

// Hatches open in pairs (entries 3 and 4, then 5 and 6), a pair every half cycle.
constexpr int32_t kHatchCycle = 240;
constexpr int16_t kFirstHatchEntry = 3;
constexpr int32_t kHatchOpenFrames = 24;

constexpr int32_t kCannonCycle = 180;
constexpr int32_t kCannonFires = 48;  // frames after the cover opens
constexpr int32_t kCannonShuts = 80;
constexpr double kCannonTurn = 1.6;
constexpr double kCannonIonSpeed = 1.8;

bool coreIsOpen(const EnemyPart& p) {
    const int32_t phase = fortressPhase(p);
    return phase == kCoreOpen || phase == kLastStand;
}

void setUpCore(EnemyPart& p) {
    setUpBossCore(p, kFortressKind);
    const HitCircle circle[] = {{kCoreRadius, 0, 0}};
    setHitCircles(p, circle);
    p.hitClass = 0;  // behind the shutters until they open
    p.visibleMargin = 64;
}

// Fields: the ring clock in workInt1, the ring's turn in workInt2.
void runCore(EnemyPart& p) {
    attachToOwner(p);
    if (!coreIsOpen(p)) return;
    p.hitClass = 3;
    if (!fortressGunsFree(p)) return;
    const bool lastStand = fortressPhase(p) == kLastStand;
    const int32_t base = lastStand ? kRingIntervalLastStand : kRingIntervalOpen;
    const int32_t interval = fireInterval(base, kBossMix, p.rankAtSpawn);
    p.workInt1 += 1;
    if (interval <= 0 || p.workInt1 % interval != 0) return;
    const int count = fanWidth(12, p.rankAtSpawn) + (lastStand ? 0 : 2);
    p.workInt2 = (p.workInt2 + kRingTurn) % 1024;
    fireFanUnlessBlocked(kPelletShot, p.x, p.y, kRingSpeed, p.workInt2, count, 1024.0 / count);
}

// The core is shot down: the fight is over, the chase goes on.
void fallCore(EnemyPart& p) {
    const Enemy* hull = partOwner(p);
    if (hull != nullptr && hull->state < kStateDestroyed) {
        explodeLarge(true, true, p.x, p.y, kAirEffects);
        fortressCoreFallen();
        passStateToOwner(p);
    }
    p.state = kStateFree;
}

void runShutter(EnemyPart& p) {
    attachToOwner(p);
    if (!coreIsOpen(p) || p.imageIndex >= kShutterOpen || p.age % kStepFrames != 0) return;
    if (p.imageIndex == kShutter) p.shakeTimer = kOpeningShake;
    p.imageIndex += 1;
}

// Fields: frames open in workInt1.
void runMissileHatch(EnemyPart& p) {
    attachToOwner(p);
    const int32_t pair = (p.listIndex - kFirstHatchEntry) / 2;
    const int32_t inCycle = fortressPhaseAge(p) % kHatchCycle;
    const bool due = coreIsOpen(p) && fortressGunsFree(p) && inCycle / (kHatchCycle / 2) == pair;
    const bool wantOpen = due && p.workInt1 < kHatchOpenFrames;
    if (p.age % kStepFrames == 0) {
        if (wantOpen && p.imageIndex < kMissileHatchOpen) p.imageIndex += 1;
        if (!wantOpen && p.imageIndex > kMissileHatch) p.imageIndex -= 1;
    }
    if (!due) {
        p.workInt1 = 0;
        return;
    }
    if (p.imageIndex != kMissileHatchOpen) return;
    if (p.workInt1 == 0) spawnMissile(kStraightMissile, p.x, p.y, kAimAtPlayer);
    p.workInt1 += 1;
}

}  // namespace

// Fields: the cycle clock in workInt1.
void runBowCannon(EnemyPart& p) {
    p.drawAngle = turnToward(aimAtShip(p.x, p.y), p.drawAngle, kCannonTurn);
    if (fortressPhase(p) != kLastStand || !fortressGunsFree(p)) {
        p.imageIndex = kBowCannon;
        p.workInt1 = 0;
        return;
    }
    const int32_t inCycle = p.workInt1 % kCannonCycle;
    p.imageIndex = inCycle < kCannonShuts ? kBowCannonOpen : kBowCannon;
    if (inCycle == kCannonFires) {
        double muzzleX = 0.0, muzzleY = 0.0;
        muzzleOf(p, 40.0, muzzleX, muzzleY);
        fireFanUnlessBlocked(kIonShotKind, muzzleX, muzzleY, kCannonIonSpeed, p.drawAngle,
                fanWidth(5, p.rankAtSpawn), 22.0);
    }
    p.workInt1 += 1;
}

void stage4FortressCore(EnemyPart& p) {
    const bool core = p.imageIndex == kCore;
    const bool shutter = p.imageIndex >= kShutter && p.imageIndex <= kShutterOpen;
    if (p.state == kStateSpawned) {
        p.hitClass = 0;
        p.visibleMargin = 64;
        if (core) setUpCore(p);
        if (shutter) p.scalePercent = kShutterScale;
        p.state = kStateActive;
    }
    if (p.state == kStateDestroyed && core) {
        fallCore(p);
        return;
    }
    if (p.state != kStateActive) {
        p.state = kStateFree;
        return;
    }
    if (core) {
        runCore(p);
    } else if (shutter) {
        runShutter(p);
    } else {
        runMissileHatch(p);
    }
}
