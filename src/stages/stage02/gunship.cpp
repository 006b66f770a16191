// The river gunboat: a hovercraft that runs the jungle rivers under a turret. A runner comes up
// the river from behind the player, overtakes it and turns its gun back on it; a holder drifts
// down from ahead, throttles up to hold its place against the current while it fires, then lets
// the current take it away. Its exhaust shows how hard it pushes against the scroll.
#include <cmath>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage02/stage02.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"

namespace {

constexpr int32_t kGunKind = 29;
constexpr int32_t kScrollingExhaustKind = 20;
constexpr int32_t kExhaustScale = 90;
constexpr double kThrottle = 0.05;

enum GunboatRole : int32_t { kRunner = 0, kHolder = 1 };

// Holder phases, kept in workShort.
constexpr int16_t kDrifting = 0;
constexpr int16_t kHolding = 1;
constexpr int16_t kLettingGo = 2;
constexpr double kHoldFromX = 150.0;
constexpr int32_t kHoldFrames = 360;
// A runner overtakes the player at this much over the current.
constexpr double kOvertaking = 1.8;

constexpr PartList U = PartList::Under;
constexpr PartList O = PartList::Over;
constexpr PartPlacement kFittings[] = {
    {U, 0, kScrollingExhaustKind, kExhaustScale, -50, 0, 512, kOnOwner},
    {O, 0, kGunKind, 0, 6, 0, 0, kOnOwner},
};

void setUp(Enemy& e) {
    e.workInt1 = e.imageIndex == kHolder ? kHolder : kRunner;  // an unknown role runs
    e.imageIndex = 0;
    setEnemyHitPoints(e.rankAtSpawn, e, 500);
    const HitCircle circles[] = {{26, -18, 0}, {26, 16, 0}};
    setHitCircles(e, circles);
    e.hitClass = 3;
    e.visibleMargin = 64;
    e.removeMargin = 128;
    e.shadowOffset = 3;
    e.drawAngle = 0;
    e.direction = 0.0;
    placeAtMapEdge(64.0, e);
    if (!addPartsFromTable(e, kFittings)) return;
    e.speed = e.workInt1 == kRunner ? std::fabs(game.map.scrollSpeed) + kOvertaking : 0.0;
    e.state = kStateActive;
}

double throttleTarget(Enemy& e) {
    const double current = std::fabs(game.map.scrollSpeed);
    if (e.workInt1 == kRunner) return current + kOvertaking;
    if (e.workShort == kDrifting && e.x < kHoldFromX) e.workShort = kHolding;
    if (e.workShort == kHolding) {
        e.workInt2 += 1;
        if (e.workInt2 >= kHoldFrames) e.workShort = kLettingGo;
        return current;
    }
    return 0.0;
}

void live(Enemy& e) {
    e.speed = approach(e.speed, kThrottle, throttleTarget(e));
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    e.x += e.velocityX;
    e.y += e.velocityY;
    moveWithGround(e.x);
}

// --- the turret: bursts of three aimed shots. workShort the burst counter (0 idle).

constexpr int32_t kShotKind = 13;
constexpr double kShotSpeed = 3.0;
constexpr int16_t kBurstShots = 3;
constexpr int16_t kBurstBeat = 7;

void runGun(EnemyPart& p) {
    attachToOwner(p);
    applyRecoil(p);
    const double muzzleX = offsetX(p.x, 22.0, 0.0, p.direction);
    const double muzzleY = offsetY(p.y, 22.0, 0.0, p.direction);
    if (fireSuppressedNearPlayer(muzzleX, muzzleY) || fireBlocked(muzzleX, muzzleY, 8)) {
        p.fireTimer = 0;
    } else if (partFireReady(60, p, 110, 40, p.rankAtSpawn) && p.workShort == 0) {
        p.workShort = 1;
    }
    if (p.workShort > 0) {
        if ((p.workShort - 1) % kBurstBeat == 0) {
            fireBullet(kShotKind, muzzleX, muzzleY, kShotSpeed, p.direction, 64);
            p.recoil = 6.0;
        }
        p.workShort += 1;
        if (p.workShort > kBurstShots * kBurstBeat) p.workShort = 0;
    } else {
        const int16_t aim = aimAngle(p.x, p.y, game.ship.playerX, game.ship.playerY);
        p.direction = turnToward(aim, p.direction, 4.0);
    }
    p.drawAngle = p.direction;
}

}  // namespace

void stage2Gunship(Enemy& e) {
    switch (e.state) {
        case kStateSpawned:
            setUp(e);
            break;
        case kStateActive:
            live(e);
            break;
        case kStateDestroyed:
            explodeMedium(0, true, true, e.x, e.y);
            e.state = kStateFree;
            break;
        default:
            break;
    }
}

void stage2GunshipGun(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 32.0;
        p.hitClass = 0;
        p.state = kStateActive;
    }
    if (p.state == kStateActive) {
        runGun(p);
    } else if (p.state >= kStateDestroyed) {
        p.state = kStateFree;
    }
}
