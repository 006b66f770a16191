// What the train cars carry. Turrets track the ship and fire pairs of shots; they can be shot
// off on their own and leave a burnt stump. Hatches open one at a time and launch a homing
// missile the ship can shoot down. The heavy gun locks its aim, then fires three rail slugs
// down that line, so stepping aside once it stops turning is enough.
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "stages/stage05/stage05.h"
#include "stages/stage05/stage05_kit.h"
#include "stages/stage05/train.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"
#include "world/missiles/missiles.h"

namespace {

constexpr int16_t kEffectLayer = 1;
constexpr int32_t kPelletKind = 1;

constexpr HitCircle kTurretCircle[] = {{16, 0, 0}};
constexpr int32_t kTurretHitPointBase = 80;
constexpr double kTurretMuzzle = 20.0;
constexpr double kTurretTurn = 3.2;
constexpr double kPelletSpeed = 3.0;
constexpr double kBarrelSpread = 6.0;

constexpr int kHatchStepFrames = 4;
constexpr int32_t kHatchHoldsOpen = 30;

constexpr double kHeavyMuzzle = 30.0;
constexpr double kHeavyTurn = 2.0;
constexpr double kSlugSpeed = 2.6;
constexpr int32_t kBurstShots = 3;
constexpr int32_t kBurstBeat = 8;
constexpr double kHeavyRecoil = 6.0;

double muzzleX(const EnemyPart& p, double ahead, double side = 0.0) {
    return offsetX(p.x, ahead, side, p.direction);
}
double muzzleY(const EnemyPart& p, double ahead, double side = 0.0) {
    return offsetY(p.y, ahead, side, p.direction);
}

void turnToShip(EnemyPart& p, double rate) {
    p.direction = turnToward(bearingToShip(p.x, p.y), p.direction, rate);
    p.drawAngle = wrapAngleF(p.direction);
}

void runTurret(EnemyPart& p) {
    attachToOwner(p);
    applyRecoil(p);
    const double mx = muzzleX(p, kTurretMuzzle);
    const double my = muzzleY(p, kTurretMuzzle);
    if (!muzzleClear(mx, my) || fireSuppressedNearPlayer(mx, my)) {
        p.fireTimer = 0;
    } else if (partFireReady(40, p, 80, 20, p.rankAtSpawn)) {
        for (const double side : {-kBarrelSpread, kBarrelSpread}) {
            fireBullet(kPelletKind, muzzleX(p, kTurretMuzzle, side),
                       muzzleY(p, kTurretMuzzle, side), kPelletSpeed, p.direction, kShotMargin);
        }
        p.recoil = 4.0;
    }
    turnToShip(p, kTurretTurn);
}

// Hatch fields: the cycle's frame count in workShort (0 idle), the launch made in workInt1.
void runHatch(EnemyPart& p) {
    attachToOwner(p);
    if (p.workShort == 0) {
        if (p.age % kHatchStepFrames == 0 && p.imageIndex > kHatchShut) p.imageIndex -= 1;
        if (partFireReady(60, p, 200, 60 + 50 * p.listIndex, p.rankAtSpawn) &&
            muzzleClear(p.x, p.y)) {
            p.workShort = 1;
            p.workInt1 = 0;
        }
        return;
    }
    p.workShort += 1;
    if (p.imageIndex < kHatchOpen) {
        if (p.workShort % kHatchStepFrames == 0) p.imageIndex += 1;
        return;
    }
    if (p.workInt1 == 0) {
        p.workInt1 = 1;
        spawnMissile(kHomingMissile, p.x, p.y, kAimAtPlayer);
    }
    if (p.workInt1 >= 1 && ++p.workInt1 > kHatchHoldsOpen) p.workShort = 0;
}

// Heavy gun fields: the burst's frame count in workShort (0 idle).
void runHeavyGun(EnemyPart& p) {
    attachToOwner(p);
    applyRecoil(p);
    const double mx = muzzleX(p, kHeavyMuzzle);
    const double my = muzzleY(p, kHeavyMuzzle);
    if (p.workShort == 0) {
        turnToShip(p, kHeavyTurn);
        if (partFireReady(60, p, 150, 50, p.rankAtSpawn) && muzzleClear(mx, my)) p.workShort = 1;
        return;
    }
    if ((p.workShort - 1) % kBurstBeat == 0) {
        fireBullet(kRailSlugKind, mx, my, kSlugSpeed, p.direction, kShotMargin);
        p.recoil = kHeavyRecoil;
    }
    p.workShort += 1;
    if (p.workShort > kBurstShots * kBurstBeat) p.workShort = 0;
}

void setUp(EnemyPart& p) {
    if (p.imageIndex == kTurret) {
        setPartHitPoints(p.rankAtSpawn, p, kTurretHitPointBase);
        setHitCircles(p, kTurretCircle);
        p.hitClass = 3;
        p.ownHitPoints = 1;
        p.visibleMargin = 32;
    } else {
        p.hitClass = 0;
        p.visibleMargin = 40;
    }
    p.state = kStateActive;
}

bool isHatch(int32_t variant) {
    return variant >= kHatchShut && variant <= kHatchOpen;
}

}  // namespace

void stage5TrainGun(EnemyPart& p) {
    switch (p.state) {
        case kStateSpawned:
            if (p.imageIndex != kHeavyGun && !isHatch(p.imageIndex)) p.imageIndex = kTurret;
            setUp(p);
            break;
        case kStateActive:
            if (p.imageIndex == kTurret)
                runTurret(p);
            else if (p.imageIndex == kHeavyGun)
                runHeavyGun(p);
            else
                runHatch(p);
            break;
        case kStateDestroyed:
            // A turret shot off leaves its stump; with its car gone everything goes.
            if (p.imageIndex == kTurret && p.hitPoints <= 0) {
                explodeSmall(kEffectLayer, true, true, p.x, p.y);
                p.imageIndex = kTurretWreck;
                p.hitClass = 0;
                p.state = kStateDying;
            } else {
                p.state = kStateFree;
            }
            break;
        default:
            attachToOwner(p);
            break;
    }
}
