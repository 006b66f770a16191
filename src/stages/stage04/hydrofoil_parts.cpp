// The hydrofoil gunship's parts. The wing pods, the canopy and the tail are its body: shots that
// hit them hurt the hull. The pods open for the ion storm and fire each fan once their glow has
// charged; the nose turret fires short needle bursts at the ship; the side guns throw fans while
// it strafes; the canopy sprays a spiral as the hull climbs back from a ramming run; the jets
// burn brighter with each phase.
#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage04/hydrofoil.h"
#include "stages/stage04/naval.h"
#include "stages/stage04/stage04.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int32_t kBossMix = 2000;
constexpr int32_t kGunMix = 80;

// Pods: a charge, then the fan; the cycle's length comes from the boss's fire pacing.
constexpr int32_t kPodCycleStorm = 70;
constexpr int32_t kPodCycleAfterburner = 110;
constexpr int32_t kPodCharge = 50;
constexpr double kPodIonSpeed = 1.9;
constexpr double kPodSpread = 20.0;
constexpr double kPodMuzzle = 60.0;

constexpr int32_t kBurstShots = 3;
constexpr int32_t kBurstGap = 5;
constexpr double kNeedleSpeed = 3.2;

constexpr int32_t kSpiralEvery = 6;
constexpr int32_t kSpiralTurn = 23;
constexpr double kSpiralSpeed = 2.0;

struct BodyBuild {
    int32_t variant;
    int16_t radius;
};
constexpr BodyBuild kBodies[] = {{kTail, 50}, {kCanopy, 44}};
constexpr int16_t kPodRadius = 56;

void makeBody(EnemyPart& p, int16_t radius) {
    const HitCircle circle[] = {{radius, 0, 0}};
    setHitCircles(p, circle);
    p.hitClass = 3;
    p.ownHitPoints = 0;  // hits go to the hull
}

void setGlow(const EnemyPart& p, int16_t entry, bool lit) {
    const Enemy* hull = partOwner(p);
    EnemyPart* glow = hull != nullptr ? listedPart(*hull, PartList::Over, entry) : nullptr;
    if (glow != nullptr) glow->workShort = lit ? 1 : 0;
}

int16_t podGlowEntry(const EnemyPart& p) {
    return p.listIndex == kPodEntries[0] ? kPodGlowEntries[0] : kPodGlowEntries[1];
}

// Fields: the cycle clock in workInt1.
void runPod(EnemyPart& p) {
    attachToOwner(p);
    followHydrofoilLook(p, 100.0);
    const int32_t phase = hydrofoilPhase(p);
    const bool open = phase == kIonStorm || phase == kAfterburner;
    p.imageIndex = open ? kPodShut + 1 : kPodShut;
    const Enemy* hull = partOwner(p);
    const bool ramming = hull != nullptr && phase == kAfterburner && hull->workShort != kHovering;
    if (!open || ramming || !hydrofoilGunsFree(p)) {
        setGlow(p, podGlowEntry(p), false);
        p.workInt1 = 0;
        return;
    }
    const int32_t base = phase == kIonStorm ? kPodCycleStorm : kPodCycleAfterburner;
    const int32_t cycle = fireInterval(base, kBossMix, p.rankAtSpawn);
    const int32_t inCycle = cycle > kPodCharge ? p.workInt1 % cycle : p.workInt1 % kPodCharge;
    setGlow(p, podGlowEntry(p), inCycle < kPodCharge);
    if (inCycle == kPodCharge - 1) {
        double muzzleX = 0.0, muzzleY = 0.0;
        muzzleOf(p, kPodMuzzle, muzzleX, muzzleY);
        fireFanUnlessBlocked(kIonShotKind, muzzleX, muzzleY, kPodIonSpeed, aimAtShip(muzzleX, muzzleY),
                fanWidth(5, p.rankAtSpawn), kPodSpread);
    }
    p.workInt1 += 1;
}

// Fields: the burst counter in workShort.
void runNoseTurret(EnemyPart& p) {
    attachToOwner(p);
    followHydrofoilLook(p, 100.0);
    p.drawAngle = turnToward(aimAtShip(p.x, p.y), p.drawAngle, 3.0);
    double muzzleX = 0.0, muzzleY = 0.0;
    muzzleOf(p, 36.0, muzzleX, muzzleY);
    const Enemy* hull = partOwner(p);
    const bool ramming = hull != nullptr && hydrofoilPhase(p) == kAfterburner &&
                         (hull->workShort == kCharging || hull->workShort == kRamming);
    if (!hydrofoilGunsFree(p) || ramming || fireBlocked(muzzleX, muzzleY, kMuzzleInset)) {
        p.fireTimer = 0;
        p.workShort = 0;
        return;
    }
    if (p.workShort == 0 && partFireReady(kGunMix, p, 50, 20, p.rankAtSpawn)) p.workShort = 1;
    if (p.workShort == 0) return;
    if ((p.workShort - 1) % kBurstGap == 0)
        fireFanUnlessBlocked(kNeedleShot, muzzleX, muzzleY, kNeedleSpeed, p.drawAngle, 1, 0.0);
    p.workShort += 1;
    if (p.workShort > kBurstShots * kBurstGap) p.workShort = 0;
}

// The side guns take turns: the upper one fires half a cycle after the lower. Fields: frames of
// the firing image left in workShort.
void runSideGun(EnemyPart& p) {
    attachToOwner(p);
    followHydrofoilLook(p, 100.0);
    p.drawAngle = turnToward(aimAtShip(p.x, p.y), p.drawAngle, 2.0);
    p.imageIndex = p.workShort > 0 ? kSideGun + 1 : kSideGun;
    if (p.workShort > 0) p.workShort -= 1;
    double muzzleX = 0.0, muzzleY = 0.0;
    muzzleOf(p, 24.0, muzzleX, muzzleY);
    if (!hydrofoilGunsFree(p) || hydrofoilPhase(p) == kAfterburner ||
        fireBlocked(muzzleX, muzzleY, kMuzzleInset)) {
        p.fireTimer = 0;
        return;
    }
    const int32_t phaseBase = p.listIndex % 2 == 0 ? 0 : 45;
    if (!partFireReady(kGunMix, p, 90, phaseBase, p.rankAtSpawn)) return;
    const int width = hydrofoilPhase(p) == kStrafing ? 5 : 3;
    fireFanUnlessBlocked(kSmallShot, muzzleX, muzzleY, 2.2, p.drawAngle, width, 16.0);
    p.workShort = 8;
}

// Fields: the spiral's angle in workInt1.
void runCanopy(EnemyPart& p) {
    attachToOwner(p);
    followHydrofoilLook(p, 100.0);
    const Enemy* hull = partOwner(p);
    const bool afterburner = hull != nullptr && hydrofoilPhase(p) == kAfterburner;
    setGlow(p, kCanopyGlowEntry, afterburner && hull->workShort == kCharging);
    if (!afterburner || hull->workShort != kClimbing || !hydrofoilGunsFree(p) ||
        p.age % kSpiralEvery != 0)
        return;
    p.workInt1 = (p.workInt1 + kSpiralTurn) % 1024;
    fireFanUnlessBlocked(kSmallShot, p.x, p.y, kSpiralSpeed, p.workInt1, 2, 512.0);
}

// The jets show the thrust of each phase; under water they are out.
void runJet(EnemyPart& p) {
    attachToOwner(p);
    const Enemy* hull = partOwner(p);
    if (hull == nullptr) return;
    p.drawAngle = wrapAngleF(hull->drawAngle + 512.0);
    const int32_t phase = hull->workInt1;
    const bool flicker = p.age % 4 < 2;
    if (phase == kRising) {
        p.imageIndex = -1;
        return;
    }
    int32_t size = phase == kStrafing ? 0 : (phase == kIonStorm ? 1 : 3);
    if (phase == kClimbingAway || (phase == kAfterburner && hull->workShort == kRamming)) size = 3;
    p.imageIndex = kJetFlame + size + (flicker ? 1 : 0);
}

void runTail(EnemyPart& p) {
    attachToOwner(p);
    followHydrofoilLook(p, 100.0);
    const int32_t phase = hydrofoilPhase(p);
    p.imageIndex = phase == kAfterburner || phase == kClimbingAway ? kTail + 1 : kTail;
}

}  // namespace

void stage4HydrofoilPod(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 128;
        makeBody(p, kPodRadius);
        p.state = kStateActive;
    }
    if (p.state == kStateActive) {
        runPod(p);
    } else if (p.state == kStateDestroyed) {
        explodeMedium(kAirEffects, true, true, p.x, p.y);
        p.state = kStateFree;
    } else {
        p.state = kStateFree;
    }
}

void stage4HydrofoilPart(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = p.imageIndex == kJetFlame ? 160 : 128;
        p.hitClass = 0;
        for (const BodyBuild& b : kBodies) {
            if (p.imageIndex == b.variant) makeBody(p, b.radius);
        }
        p.workInt3 = p.imageIndex;  // its role; the image changes as it works
        p.state = kStateActive;
    }
    if (p.state != kStateActive) {
        p.state = kStateFree;
        return;
    }
    switch (p.workInt3) {
        case kNoseTurret:
            runNoseTurret(p);
            break;
        case kSideGun:
            runSideGun(p);
            break;
        case kJetFlame:
            runJet(p);
            break;
        case kCanopy:
            runCanopy(p);
            break;
        default:
            runTail(p);
            break;
    }
}
