// The flagship's parts. The core cannon is its heart (hits on it hurt the flagship) and burns
// the beam in the second phase. The side cannons fan shots in the first phase and pour spiral
// streams in the last; the four turrets fire aimed bursts throughout and can be shot away; the
// pods slide in to dock as it arrives and sow mines in the last stand.
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/part_gun_steps.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage07/battleship.h"
#include "stages/stage07/flagship.h"
#include "stages/stage07/orbit.h"
#include "stages/stage07/stage07.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int16_t kEffectLayer = 2;
constexpr int16_t kShotMargin = 64;
constexpr BeamTiming kCoreBeam = {1.2, 0.7, 80, 110};
constexpr int32_t kTurretHitPointBase = 700;
constexpr int32_t kSideCannonHitPointBase = 1600;
constexpr int32_t kPodHitPointBase = 1200;
constexpr double kDockedPodY = 210.0;
constexpr double kPodSlide = 1.5;
constexpr int32_t kFiringFrames = 12;  // a cannon's or turret's firing images run this long

int32_t variantOf(const EnemyPart& p) {
    return p.workInt3;
}

bool isSideCannon(const EnemyPart& p) {
    return variantOf(p) == kSideCannon;
}

void setUpPart(EnemyPart& p) {
    p.workInt3 = p.imageIndex;
    p.visibleMargin = 72.0;
    p.hitClass = 3;
    int32_t base = 0;
    int16_t radius = 0;
    switch (p.workInt3) {
        case kCoreCannon:
            p.ownHitPoints = 0;  // its hits hurt the flagship
            radius = 56;
            break;
        case kSideCannon:
            base = kSideCannonHitPointBase;
            radius = 24;
            break;
        case kFlagshipTurret:
            base = kTurretHitPointBase;
            radius = 16;
            break;
        default:
            base = kPodHitPointBase;
            radius = 28;
            break;
    }
    if (base > 0) {
        setPartHitPoints(p.rankAtSpawn, p, base);
        p.ownHitPoints = 1;
    }
    const HitCircle circle[] = {{radius, 0, 0}};
    setHitCircles(p, circle);
    p.state = kStateActive;
}

bool muzzleClear(const EnemyPart& p, double ahead, double& x, double& y) {
    x = offsetX(p.x, ahead, 0.0, p.drawAngle);
    y = offsetY(p.y, ahead, 0.0, p.drawAngle);
    return !fireBlocked(x, y, 8);
}

void runCore(EnemyPart& p) {
    if (orbitalFlagshipPhase(p) == kBeamSweeps) {
        const bool ready = flagshipGunsFree(p) && partFireReady(0, p, 200, 40, p.rankAtSpawn);
        runBeamCarrier(p, kCoreBeam, ready);
        return;
    }
    p.workInt4 = kBeamIdle;
    p.drawAngle = turnToward(512.0, p.drawAngle, 2.0);
}

// Fans of five in the first phase; in the last a stream turning with the flagship's age, the
// two cannons turning opposite ways.
void runSideCannon(EnemyPart& p) {
    const int32_t phase = orbitalFlagshipPhase(p);
    const double sign = p.localY < 0.0 ? 1.0 : -1.0;
    double x = 0.0, y = 0.0;
    if (phase == kBroadsides) {
        p.drawAngle = turnToward(bearingToPlayer(p.x, p.y), p.drawAngle, 2.0);
        if (partFireReady(40, p, 100, p.localY < 0.0 ? 20 : 70, p.rankAtSpawn) &&
            muzzleClear(p, 30.0, x, y)) {
            for (int i = -2; i <= 2; ++i)
                fireBullet(4, x, y, 2.4, wrapAngleF(p.drawAngle + i * 26), kShotMargin);
            p.workInt1 = kFiringFrames;
        }
    } else if (phase == kLastStand) {
        p.drawAngle = wrapAngleF(512.0 + sign * 160.0 * (((p.age * 3) & 1023) / 1024.0 - 0.5));
        const int32_t every = fireInterval(7, 100, p.rankAtSpawn);
        if (p.age % every == 0 && muzzleClear(p, 30.0, x, y)) {
            const double angle = wrapAngleF(p.age * 9.0 * sign);
            fireBullet(4, x, y, 1.9, angle, kShotMargin);
            fireBullet(4, x, y, 1.9, wrapAngleF(angle + 512.0), kShotMargin);
            p.workInt1 = kFiringFrames;
        }
    } else {
        p.drawAngle = turnToward(512.0, p.drawAngle, 2.0);
    }
}

void runTurret(EnemyPart& p) {
    const int32_t phase = orbitalFlagshipPhase(p);
    p.drawAngle = turnToward(bearingToPlayer(p.x, p.y), p.drawAngle, 3.0);
    const int32_t interval = phase == kLastStand ? 80 : 120;
    double x = 0.0, y = 0.0;
    if (p.workShort == 0 && partFireReady(20, p, interval, 30, p.rankAtSpawn) &&
        muzzleClear(p, 18.0, x, y)) {
        p.workShort = 1;
        p.workInt2 = 0;
    }
    if (p.workShort == 0) return;
    p.workInt2 += 1;
    if (p.workInt2 % 8 == 1 && muzzleClear(p, 18.0, x, y)) {
        fireBullet(13, x, y, 3.2, p.drawAngle, kShotMargin);
        p.workInt1 = kFiringFrames;
    }
    if (p.workInt2 >= 24) p.workShort = 0;
}

// The pods slide in and lock while the flagship docks; in the last stand they sow mines.
void runPod(EnemyPart& p) {
    const double side = p.localY < 0.0 ? -1.0 : 1.0;
    p.localY = approach(p.localY, kPodSlide, side * kDockedPodY);
    if (orbitalFlagshipPhase(p) != kLastStand) return;
    if (partFireReady(30, p, 110, side < 0.0 ? 20 : 75, p.rankAtSpawn) &&
        !fireBlocked(p.x, p.y, 16))
        spawnChildEnemy(kMineCode, p.x, p.y, 512, 8);
}

void runPart(EnemyPart& p) {
    attachToOwner(p);
    p.direction = p.drawAngle;
    if (p.workInt1 > 0) p.workInt1 -= 1;
    const int32_t variant = variantOf(p);
    if (variant == kLeftPod || variant == kRightPod) {
        runPod(p);
        return;
    }
    if (variant == kCoreCannon) {
        runCore(p);
        return;
    }
    if (!flagshipGunsFree(p)) {
        p.fireTimer = 0;
        p.workShort = 0;
    } else if (isSideCannon(p)) {
        runSideCannon(p);
    } else {
        runTurret(p);
    }
    // Four images each: the firing flash steps through the last three.
    const int32_t frame = p.workInt1 > 0 ? 1 + (kFiringFrames - p.workInt1) * 3 / kFiringFrames : 0;
    p.imageIndex = variant + frame;
}

}  // namespace

int32_t orbitalFlagshipPhase(const EnemyPart& p) {
    const Enemy* boss = partOwner(p);
    return boss == nullptr || boss->state != kStateActive ? kWithdrawing : boss->workInt1;
}

bool flagshipGunsFree(const EnemyPart& p) {
    const Enemy* boss = partOwner(p);
    if (boss == nullptr || boss->state != kStateActive) return false;
    const int32_t phase = boss->workInt1;
    return phase != kDocking && phase != kWithdrawing && boss->workInt2 > kPhaseChangeFrames;
}

void stage7BossPart(EnemyPart& p) {
    if (p.state == kStateSpawned) setUpPart(p);
    if (p.state == kStateActive) {
        runPart(p);
    } else if (p.state == kStateDestroyed) {
        const Enemy* boss = partOwner(p);
        const bool withBoss = boss == nullptr || boss->state != kStateActive;
        if (withBoss || variantOf(p) == kCoreCannon) {
            explodeMedium(kEffectLayer, true, true, p.x, p.y);
        } else {
            explodeSmall(kEffectLayer, true, true, p.x, p.y);
        }
        p.state = kStateFree;
    }
}
