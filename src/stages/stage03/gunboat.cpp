// The gunboat: a heavy hovercraft with one broad turret. It comes in along its heading and
// either holds station for a while (variant 0, and any unknown variant) or cruises on without
// stopping (variant 1). Its turret tracks the player, stops and lights its lamps for a moment,
// then throws a slow five-shot fan: the pause is the player's cue to move sideways.
// Stage 6 flies it too; there its turret (part kind 30, extraParts entry 0, variant 0,
// at (8, 0) on the hull's heading) is that stage's own part.

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/kind_build.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage03/gun_bursts.h"
#include "stages/stage03/stage03.h"
#include "stages/stage03/stage03_kinds.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"

namespace {

enum GunboatMode : int16_t { kComeIn = 0, kHoldStation = 1, kMoveOn = 2 };
constexpr int16_t kCruiser = 1;

constexpr HitCircle kHull[] = {{44, 0, 0}, {30, -40, 0}};
constexpr int32_t kHitPointBase = 600;
constexpr int16_t kEntryMargin = 64;
constexpr double kEntrySpeed = 2.0;
constexpr double kCruiseSpeed = 0.9;
constexpr double kMoveOnSpeed = 1.2;
constexpr double kBrakeAfter = 190.0;
constexpr double kSpeedStep = 0.04;
constexpr int32_t kStationFrames = 330;

constexpr int32_t kTurretKind = 30;
constexpr double kTurretAhead = 8.0;
enum TurretLook : int32_t { kIdle = 0, kLampsLit = 1, kMuzzleFlash = 2, kRecoiling = 3 };
constexpr double kTurretTurn = 2.4;
constexpr int32_t kChargeFrames = 24;
constexpr double kMuzzle = 40.0;
constexpr double kFanSpeed = 1.7;
constexpr int32_t kFanShots = 5;
constexpr int32_t kFanStep = 26;
constexpr int32_t kTurretMix = 60;

void setUp(Enemy& e) {
    e.workShort2 = e.imageIndex;
    placeAtMapEdge(kEntryMargin, e);
    setUpBody(e, kHitPointBase, kHull, 64, 96);
    e.hitClass = 2;
    e.imageIndex = 0;
    castFlyingShadow(e);
    const PartPlacement turret[] = {
        {PartList::Over, 0, kTurretKind, kIdle, kTurretAhead, 0.0, e.drawAngle, kOnOwner}};
    if (!addPartsFromTable(e, turret)) return;
    e.speed = e.workShort2 == kCruiser ? kCruiseSpeed : kEntrySpeed;
    e.workShort = e.workShort2 == kCruiser ? kMoveOn : kComeIn;
}

// Fields: its mode in workShort, the distance flown in workReal1, station frames in workInt1.
void hover(Enemy& e) {
    if (e.workShort == kComeIn) {
        e.workReal1 += e.speed;
        if (e.workReal1 >= kBrakeAfter) e.speed = approach(e.speed, kSpeedStep, 0.0);
        if (e.speed == 0.0) e.workShort = kHoldStation;
    } else if (e.workShort == kHoldStation) {
        e.workInt1 += 1;
        if (e.workInt1 >= kStationFrames) e.workShort = kMoveOn;
    } else if (e.workShort2 != kCruiser) {
        e.speed = approach(e.speed, kSpeedStep, kMoveOnSpeed);
    }
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    e.x += e.velocityX;
    e.y += e.velocityY;
}

void fireFan(EnemyPart& p) {
    const double muzzleX = offsetX(p.x, kMuzzle, 0.0, p.drawAngle);
    const double muzzleY = offsetY(p.y, kMuzzle, 0.0, p.drawAngle);
    if (fireBlocked(muzzleX, muzzleY, 8)) return;
    for (int i = 0; i < kFanShots; ++i) {
        const double angle = p.drawAngle + (i - kFanShots / 2) * kFanStep;
        fireBullet(kIonShotKind, muzzleX, muzzleY, kFanSpeed, wrapAngleF(angle), 32);
    }
}

// Turret fields: the charge countdown in workShort (0: tracking), the look's clock in workInt1.
void runTurret(EnemyPart& p) {
    attachToOwner(p);
    applyRecoil(p);
    if (p.workShort == 0) {
        turnTowardPlayer(p, kTurretTurn);
        if (p.imageIndex != kIdle && p.age % 4 == 0)
            p.imageIndex = p.imageIndex == kRecoiling ? kIdle : p.imageIndex + 1;
        if (fireSuppressedNearPlayer(p.x, p.y)) p.fireTimer = 0;
        if (partFireReady(kTurretMix, p, 40, 15, p.rankAtSpawn)) {
            p.workShort = kChargeFrames;
            p.imageIndex = kLampsLit;
        }
        return;
    }
    p.workShort -= 1;
    if (p.workShort > 0) return;
    fireFan(p);
    p.imageIndex = kMuzzleFlash;
    p.recoil = 6.0;
}

}  // namespace

void stage3Gunboat(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUp(e);
    } else if (e.state == kStateActive) {
        hover(e);
    } else if (e.state == kStateDestroyed) {
        explodeMedium(1, true, true, e.x, e.y);
        e.state = kStateFree;
    }
}

void stage3GunboatTurret(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 48;
        p.hitClass = 0;
        p.imageIndex = kIdle;
        p.state = kStateActive;
    }
    if (p.state == kStateActive) {
        runTurret(p);
    } else if (p.state == kStateDestroyed) {
        p.state = kStateFree;
    }
}
