// The small craft of the air base, flown in stages 6 and 9 too: a light interceptor with a belly
// gun that opens before it fires, so the player sees every volley coming. The variant the map or
// a spawner gives it is its flight plan:
//   0 darts in along its heading, brakes, hovers while its gun opens and fires, then peels off
//     toward the nearer side of the field;
//   1 rises out of a hangar bay (it grows from half size while it rides on the ground, and can
//     be neither hit nor touched until it is up), then climbs out along its heading, leaning
//     toward the player, and fires while it passes;
//   2 strafes: it crosses the field in a straight line with its gun open all the way.
// Any other variant flies plan 0. Its gun (part kind 29, extraParts entry 0, variant 0 = shut)
// reads the craft's `phase`: 1 while the gun should be open and firing.
#include <algorithm>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/kind_build.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage03/stage03.h"
#include "stages/stage03/stage03_kinds.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"

namespace {

enum FlightPlan : int32_t {
    kDartAndHover = kCraftDartAndHover,
    kLaunchFromBay = kCraftFromBay,
    kStrafe = kCraftStrafe,
    kPlanCount = 3
};
enum CraftMode : int16_t { kApproach = 0, kHover = 1, kPeelOff = 2, kRising = 3, kClimbOut = 4 };

struct PlanRow {
    double cruiseSpeed;
    int32_t gunInterval;  // fire interval base of its gun while open
};
constexpr PlanRow kPlans[kPlanCount] = {{3.6, 10}, {2.6, 20}, {2.4, 30}};

constexpr HitCircle kCraftCircle[] = {{18, 0, 0}};
constexpr int32_t kHitPointBase = 40;
constexpr int16_t kEntryMargin = 32;
constexpr int16_t kMargin = 64;
constexpr double kHoverAfter = 160.0;  // pixels flown before it brakes
constexpr double kBrake = 0.12;
constexpr int32_t kHoverFrames = 100;
constexpr int32_t kGunShutBefore = 12;  // of the hover, so the gun is closed when it leaves
constexpr double kPeelSpeed = 3.2;
constexpr double kPeelAccel = 0.08;
constexpr double kPeelTurn = 6.0;
constexpr double kRiseStep = 1.0;  // scale percent a frame
constexpr double kRiseFrom = 50.0;
constexpr double kClimbAccel = 0.06;
constexpr double kLeanTurn = 0.8;
constexpr int32_t kLeanFrames = 60;
constexpr int32_t kClimbGunFrom = 20;
constexpr int32_t kClimbGunUntil = 110;

constexpr int32_t kGunKind = 29;
constexpr int32_t kGunShut = 0;
constexpr int32_t kGunOpen = 4;
constexpr double kGunAhead = 10.0;
constexpr double kMuzzle = 14.0;
constexpr double kShotSpeed = 2.1;
constexpr int32_t kGunMix = 50;

int32_t planOf(const Enemy& e) {
    return e.workInt3 >= 0 && e.workInt3 < kPlanCount ? e.workInt3 : kDartAndHover;
}

void setUp(Enemy& e) {
    e.workInt3 = e.imageIndex;
    const int32_t plan = planOf(e);
    placeAtMapEdge(kEntryMargin, e);
    setUpBody(e, kHitPointBase, kCraftCircle, 32, kMargin);
    e.hitClass = 2;
    e.imageIndex = 0;
    e.drawAngle = static_cast<int16_t>(angleIndex(e.direction));
    castFlyingShadow(e);
    const PartPlacement gun[] = {
        {PartList::Over, 0, kGunKind, kGunShut, kGunAhead, 0.0, e.drawAngle, kOnOwner}};
    if (!addPartsFromTable(e, gun)) return;
    e.speed = kPlans[plan].cruiseSpeed;
    e.workShort = kApproach;
    if (plan == kLaunchFromBay) {
        e.workShort = kRising;
        e.speed = 0.0;
        e.scalePercent = kRiseFrom;
        e.hitClass = 0;
    } else if (plan == kStrafe) {
        e.phase = 1;
    }
    e.state = kStateActive;
}

void dartAndHover(Enemy& e) {
    if (e.workShort == kApproach) {
        e.workReal1 += e.speed;
        if (e.workReal1 < kHoverAfter) return;
        e.speed = approach(e.speed, kBrake, 0.0);
        if (e.speed > 0.0) return;
        e.workShort = kHover;
        e.workInt1 = 0;
        e.phase = 1;
    } else if (e.workShort == kHover) {
        e.workInt1 += 1;
        if (e.workInt1 >= kHoverFrames - kGunShutBefore) e.phase = 0;
        if (e.workInt1 < kHoverFrames) return;
        e.workShort = kPeelOff;
        e.workReal2 = e.y < 0.0 ? 768.0 : 256.0;
    } else {
        e.direction = turnToward(e.workReal2, e.direction, kPeelTurn);
        e.speed = approach(e.speed, kPeelAccel, kPeelSpeed);
    }
}

// Rising, it rides on the ground and its shadow lengthens as it grows.
void launchFromBay(Enemy& e) {
    if (e.workShort == kRising) {
        moveWithGround(e.x);
        e.scalePercent = approach(e.scalePercent, kRiseStep, 100.0);
        e.shadowOffset = static_cast<int16_t>(64.0 * (e.scalePercent - kRiseFrom) / kRiseFrom);
        if (e.scalePercent < 100.0) return;
        e.hitClass = 2;
        e.workShort = kClimbOut;
        e.workInt1 = 0;
        return;
    }
    e.workInt1 += 1;
    e.speed = approach(e.speed, kClimbAccel, kPlans[kLaunchFromBay].cruiseSpeed);
    if (e.workInt1 < kLeanFrames) {
        const ShipState& ship = game.ship;
        e.direction = turnToward(aimAngle(e.x, e.y, ship.playerX, ship.playerY), e.direction,
                                 kLeanTurn);
    }
    e.phase = e.workInt1 >= kClimbGunFrom && e.workInt1 < kClimbGunUntil ? 1 : 0;
}

void fly(Enemy& e) {
    const int32_t plan = planOf(e);
    if (plan == kLaunchFromBay) {
        launchFromBay(e);
    } else if (plan == kDartAndHover) {
        dartAndHover(e);
    }
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    e.x += e.velocityX;
    e.y += e.velocityY;
    e.drawAngle = static_cast<int16_t>(angleIndex(e.direction));
    e.imageIndex = static_cast<int16_t>((e.age / 4) % 2);  // the engines flicker
}

}  // namespace

void stage3SmallCraft(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUp(e);
    } else if (e.state == kStateActive) {
        fly(e);
    } else if (e.state == kStateDestroyed) {
        explodeSmall(1, true, false, e.x, e.y);
        e.state = kStateFree;
    }
}

// Shut (0) and opening through 1..4; it fires only fully open. It keeps the craft's heading.
void stage3SmallCraftGun(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 32;
        p.hitClass = 0;
        p.imageIndex = kGunShut;
        p.state = kStateActive;
    }
    if (p.state != kStateActive) {
        if (p.state == kStateDestroyed) p.state = kStateFree;
        return;
    }
    const Enemy* craft = partOwner(p);
    attachToOwner(p);
    if (craft == nullptr) return;
    p.drawAngle = craft->drawAngle;
    p.direction = craft->drawAngle;
    const bool open = craft->phase == 1;
    if (p.age % 3 == 0)
        p.imageIndex = std::clamp(p.imageIndex + (open ? 1 : -1), kGunShut, kGunOpen);
    if (!open || p.imageIndex != kGunOpen) {
        p.fireTimer = 0;
        return;
    }
    const double muzzleX = offsetX(p.x, kMuzzle, 0.0, p.drawAngle);
    const double muzzleY = offsetY(p.y, kMuzzle, 0.0, p.drawAngle);
    if (fireBlocked(muzzleX, muzzleY, 8) || fireSuppressedNearPlayer(muzzleX, muzzleY)) return;
    const int32_t interval = kPlans[planOf(*craft)].gunInterval;
    if (!partFireReady(kGunMix, p, interval, interval / 2, p.rankAtSpawn)) return;
    const ShipState& ship = game.ship;
    fireBullet(kIonShotKind, muzzleX, muzzleY, kShotSpeed,
               aimAngle(muzzleX, muzzleY, ship.playerX, ship.playerY), 32);
}
