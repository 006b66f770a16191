// Diving fighters: they fly at the player, brake and hang in front of it firing with the nose on
// it, then turn tail and leave. One breaks off by its distance to the player, the other after a
// set distance flown.
#include <cmath>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/kinds/kind_build.h"
#include "enemies/kinds/kind_routines.h"
#include "shell/game_globals.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"
#include "world/math/visibility.h"

namespace {

enum FighterPhase : int32_t { kClosingIn = 0, kPassing = 1, kLeaving = 2 };

constexpr double kNoseTurn = 4.0;

struct Muzzle {
    double ahead, side;
};

struct DiverBuild {
    int16_t radius;
    double startSpeed;
    // Closing in it eases toward closingSpeed, the first kind only within 1.5 times its break-off
    // distance, and turns its course toward the player by courseTurn.
    double closingSpeed, closingEasing;
    bool easesOnlyNearPlayer;
    double courseTurn;
    // The break-off distance is breakBase + breakStep x the map variant: a distance to the player
    // for the first kind, a distance to fly for the second.
    double breakBase, breakStep;
    int16_t lastVariant;  // any other event number counts as variant 0
    bool breaksAfterFlying;
    double brakeTo, brakeEasing;  // a negative speed backs it off the player
    int32_t passFrames;
    double leaveSpeed, leaveEasing;
    int32_t shotKind;
    double shotSpeed;
    double blockTestAhead;  // the fire hold is tested this far ahead along the nose
    Muzzle muzzles[2];      // a negative `ahead` leaves the second muzzle out
};

constexpr DiverBuild kDivingFighter = {
    .radius = 25,
    .startSpeed = 6.4,
    .closingSpeed = 3.2,
    .closingEasing = 0.1,
    .easesOnlyNearPlayer = true,
    .courseTurn = 1.0,
    .breakBase = 224.0,
    .breakStep = 48.0,
    .lastVariant = 15,  // every event number a map cell holds
    .breaksAfterFlying = false,
    .brakeTo = -1.2,
    .brakeEasing = 0.2,
    .passFrames = 160,
    .leaveSpeed = 4.8,
    .leaveEasing = 0.05,
    .shotKind = 13,
    .shotSpeed = 4.0,
    .blockTestAhead = 19.0,
    .muzzles = {{16.0, -12.0}, {16.0, 12.0}},
};

constexpr DiverBuild kBreakOffFighter = {
    .radius = 19,
    .startSpeed = 5.6,
    .closingSpeed = 3.6,
    .closingEasing = 0.05,
    .easesOnlyNearPlayer = false,
    .courseTurn = 1.0,
    .breakBase = 224.0,
    .breakStep = -48.0,
    .lastVariant = 4,  // the last with a distance left to fly
    .breaksAfterFlying = true,
    .brakeTo = -0.4,
    .brakeEasing = 0.2,
    .passFrames = 80,
    .leaveSpeed = 6.4,
    .leaveEasing = 0.05,
    .shotKind = 4,
    .shotSpeed = 4.0,
    .blockTestAhead = 24.0,
    .muzzles = {{24.0, 0.0}, {-1.0, 0.0}},
};

const DiverBuild& buildOf(const Enemy& e) {
    return e.kind == 8 ? kBreakOffFighter : kDivingFighter;
}

double distanceToPlayer(const Enemy& e) {
    return std::hypot(game.ship.playerX - e.x, game.ship.playerY - e.y);
}

void setUp(Enemy& e, const DiverBuild& b) {
    const HitCircle body{b.radius, 0, 0};
    setUpBody(e, kOneHitPoint, {&body, 1}, 32, 64);
    placeAtMapEdgeInView(32.0, e);
    e.speed = b.startSpeed;
    castFlyingShadow(e);
    if (!addFittings(e, kTwinSmallExhausts, 512)) return;
    const int16_t bearing = aimAngle(e.x, e.y, game.ship.playerX, game.ship.playerY);
    e.direction = bearing;
    e.drawAngle = bearing;
    const int16_t variant = e.imageIndex >= 0 && e.imageIndex <= b.lastVariant ? e.imageIndex : 0;
    e.workReal1 = b.breakBase + b.breakStep * variant;
    e.imageIndex = 0;
}

void turnNose(Enemy& e, double target, double step) {
    e.drawAngle = static_cast<int16_t>(turnToward(target, e.drawAngle, step));
}

bool breaksOff(const Enemy& e, const DiverBuild& b, double distance) {
    if (b.breaksAfterFlying) return e.workReal2 >= e.workReal1;
    return !isOffscreen(e.x, e.y, 0, -1) && distance < e.workReal1;
}

void fire(const Enemy& e, const DiverBuild& b) {
    for (const Muzzle& m : b.muzzles) {
        if (m.ahead < 0.0) break;
        fireBullet(b.shotKind, offsetX(e.x, m.ahead, m.side, e.drawAngle),
                   offsetY(e.y, m.ahead, m.side, e.drawAngle), b.shotSpeed, e.drawAngle, 64);
    }
}

void fly(Enemy& e, const DiverBuild& b) {
    moveByHeading(e);
    const int16_t bearing = aimAngle(e.x, e.y, game.ship.playerX, game.ship.playerY);
    const double distance = distanceToPlayer(e);
    if (e.phase == kClosingIn) {
        if (!b.easesOnlyNearPlayer || distance < 1.5 * e.workReal1)
            e.speed = approach(e.speed, b.closingEasing, b.closingSpeed);
        e.workReal2 += e.speed;
        turnNose(e, bearing, kNoseTurn);
        e.direction = turnToward(bearing, e.direction, b.courseTurn);
    } else if (e.phase == kPassing) {
        e.speed = approach(e.speed, b.brakeEasing, b.brakeTo);
        e.workInt1 += 1;
        if (e.workInt1 > b.passFrames || game.ship.deathTimer != 0) e.phase = kLeaving;
        turnNose(e, bearing, kNoseTurn);
        e.workInt2 = e.drawAngle;
        e.direction = turnToward(bearing, e.direction, kNoseTurn);
    } else {
        e.speed = approach(e.speed, b.leaveEasing, b.leaveSpeed);
        const double away = e.workInt2 + 512;
        turnNose(e, away, kNoseTurn);
        e.direction = turnToward(away, e.direction, kNoseTurn);
    }
    if (e.phase == kClosingIn && breaksOff(e, b, distance)) e.phase = kPassing;
    if (e.phase != kPassing) return;
    const double testX = offsetX(e.x, b.blockTestAhead, 0.0, e.drawAngle);
    const double testY = offsetY(e.y, b.blockTestAhead, 0.0, e.drawAngle);
    if (!fireBlocked(testX, testY, 8) && enemyFireReady(18, 50, e, 9, e.rankAtSpawn)) fire(e, b);
}

}  // namespace

void updateDivingFighter(Enemy& e) {
    const DiverBuild& b = buildOf(e);
    if (e.state == 1) {
        setUp(e, b);
    } else if (e.state == 2) {
        fly(e, b);
    } else if (e.state == 3) {
        destroyEnemyWithDebris(2, e, 2);
    }
}
