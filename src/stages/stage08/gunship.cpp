// The mining gunship: a heavy digger that comes down the shaft, throttles up to hold its place
// in the upper half of the field while its drum turret fires, and lets the draught carry it
// away. Its drum (part kind 29) spins up before each fan of three, its frames running faster as
// it winds, so the fan is heard and seen coming; its exhaust (common part kind 20) shows how
// hard it pushes against the draught.
#include <algorithm>
#include <cmath>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage08/stage08.h"
#include "stages/stage08/stage08_kinds.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"

namespace {

constexpr int32_t kDrumKind = 29;
constexpr int32_t kExhaustKind = 20;
constexpr int32_t kExhaustScale = 110;
constexpr int32_t kHitPointBase = 700;
constexpr double kThrottle = 0.04;
constexpr double kHoldFromX = 190.0;
constexpr int32_t kHoldFrames = 420;

// Movement in workShort.
constexpr int16_t kDrifting = 0;
constexpr int16_t kHolding = 1;
constexpr int16_t kLettingGo = 2;

constexpr PartList U = PartList::Under;
constexpr PartList O = PartList::Over;
constexpr PartPlacement kFittings[] = {
    {U, 0, kExhaustKind, kExhaustScale, -44, 0, 512, kOnOwner},
    {O, 0, kDrumKind, 0, 4, 0, 0, kOnOwner},
};

void setUp(Enemy& e) {
    e.imageIndex = 0;
    setEnemyHitPoints(e.rankAtSpawn, e, kHitPointBase);
    const HitCircle circles[] = {{26, -14, 0}, {24, 16, 0}};
    setHitCircles(e, circles);
    e.hitClass = 3;
    e.visibleMargin = 64;
    e.removeMargin = 128;
    e.shadowOffset = 6;
    e.drawAngle = 0;
    e.direction = 0.0;
    if (e.placedFromMap != 0) placeAtMapEdge(64.0, e);
    if (!addPartsFromTable(e, kFittings)) return;
    e.state = kStateActive;
}

// Speed against the draught: none while it drifts in and once it lets go.
double throttleTarget(Enemy& e) {
    if (e.workShort == kDrifting && e.x < kHoldFromX) e.workShort = kHolding;
    if (e.workShort != kHolding) return 0.0;
    e.workInt2 += 1;
    if (e.workInt2 >= kHoldFrames) e.workShort = kLettingGo;
    return std::fabs(game.map.scrollSpeed);
}

void live(Enemy& e) {
    e.speed = approach(e.speed, kThrottle, throttleTarget(e));
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    e.x += e.velocityX;
    e.y += e.velocityY;
    moveWithGround(e.x);
    removeWhenAllOutside(e);
}

// --- the drum turret: workShort counts the wind-up (0 idle); frames 0..3 turn slowly, 4..7 fast.

constexpr int32_t kWindUp = 40;
constexpr int32_t kFanShots = 3;
constexpr double kFanSpread = 40.0;
constexpr double kShotSpeed = 2.6;
constexpr double kMuzzle = 20.0;

void fireFanOfThree(EnemyPart& p) {
    const double muzzleX = offsetX(p.x, kMuzzle, 0.0, p.direction);
    const double muzzleY = offsetY(p.y, kMuzzle, 0.0, p.direction);
    if (fireBlocked(muzzleX, muzzleY, 8)) return;
    for (int i = 0; i < kFanShots; ++i)
        fireBullet(kCaveFanShot, muzzleX, muzzleY, kShotSpeed,
                   wrapAngleF(p.direction + (i - 1) * kFanSpread), kCaveShotMargin);
    p.recoil = 6.0;
}

void runDrum(EnemyPart& p) {
    attachToOwner(p);
    applyRecoil(p);
    const Enemy* ship = partOwner(p);
    const bool holding = ship != nullptr && ship->workShort == kHolding;
    if (p.workShort > 0) {
        p.workShort += 1;
        p.imageIndex = 4 + (p.age / 2) % 4;
        if (p.workShort > kWindUp) {
            fireFanOfThree(p);
            p.workShort = 0;
        }
    } else {
        p.imageIndex = (p.age / 8) % 4;
        const int16_t aim = aimAngle(p.x, p.y, game.ship.playerX, game.ship.playerY);
        p.direction = turnToward(aim, p.direction, 3.0);
        if (!holding || fireSuppressedNearPlayer(p.x, p.y)) {
            p.fireTimer = 0;
        } else if (partFireReady(60, p, 100, 40, p.rankAtSpawn)) {
            p.workShort = 1;
        }
    }
    p.drawAngle = p.direction;
}

}  // namespace

void stage8Enemy29(Enemy& e) {
    switch (e.state) {
        case kStateSpawned:
            setUp(e);
            break;
        case kStateActive:
            live(e);
            break;
        case kStateDestroyed:
            explodeMedium(2, true, true, e.x, e.y);
            e.state = kStateFree;
            break;
        default:
            break;
    }
}

void stage8Enemy29Gun(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 32;
        p.hitClass = 0;
        p.imageIndex = 0;
        p.state = kStateActive;
    }
    if (p.state == kStateActive) {
        runDrum(p);
    } else if (p.state == kStateDestroyed) {
        p.state = kStateFree;
    }
}
