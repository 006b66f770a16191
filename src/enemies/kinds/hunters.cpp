// Aircraft that hunt the player rather than pass it: the spinning swooper that drops in from the
// field's edge and circles the player, the hunter that turns onto the player and homes, and the
// late stages' chasing fighter that keeps its nose on the player before it turns away.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/kinds/kind_build.h"
#include "enemies/kinds/kind_routines.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/math/random.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"

namespace {

int16_t bearingToPlayer(double x, double y) {
    return aimAngle(x, y, game.ship.playerX, game.ship.playerY);
}

// One hit point whatever the rank, one circle, and the shadow of a craft in flight.
void setUpSmallCraft(Enemy& e, int16_t radius, int16_t visibleMargin) {
    const HitCircle body{radius, 0, 0};
    setUpBody(e, kOneHitPoint, {&body, 1}, visibleMargin, static_cast<int16_t>(visibleMargin * 2));
    castFlyingShadow(e);
}

struct Muzzle {
    double x, y;
};

Muzzle muzzleAhead(const Enemy& e, double ahead) {
    return {offsetX(e.x, ahead, 0.0, e.drawAngle), offsetY(e.y, ahead, 0.0, e.drawAngle)};
}

// A muzzle still off the screen's edge holds the fire.
bool muzzleOnScreen(const Muzzle& m) {
    return !fireBlocked(m.x, m.y, 0);
}

// The spinning swooper. Phases: dropping in along y, braking, circling the player, braking
// again, and leaving straight away from the player.
enum SwooperPhase : int32_t { kDropping, kSettling, kCircling, kStopping, kFleeing };

constexpr double kDropSpeed = 4.8;
constexpr int32_t kCircleFrames = 240;
constexpr int32_t kOffsetHeldEvery = 160;
constexpr double kCircleRadius = 160.0;

void setUpSwooper(Enemy& e) {
    setUpSmallCraft(e, 25, 32);
    placeAtMapEdgeInView(0.0, e);
    e.workReal1 = e.y;  // where it drops to
    // The map heading picks the edge it drops in from; straight toward the player, the nearer.
    const bool fromTop = e.drawAngle < 512 || (e.drawAngle == 512 && e.workReal1 < 0.0);
    e.y = fromTop ? -400.0 : 400.0;
    e.direction = fromTop ? 256.0 : 768.0;
    e.speed = kDropSpeed;
    e.imageIndex = 0;
    addExtraPart(bearingToPlayer(e.x, e.y), 0, e, 2, nullptr, 1, 0.0, 0.0);
}

void brakeSwooper(Enemy& e, SwooperPhase next) {
    e.speed = approach(e.speed, 0.05, 0.0);
    if (e.speed != 0.0) return;
    e.phase = next;
    e.workInt1 = 0;
    if (next == kFleeing) e.direction = aimAngle(game.ship.playerX, game.ship.playerY, e.x, e.y);
}

// It steers for a point beside the player, slower the further it has to turn.
void circlePlayer(Enemy& e) {
    const ShipState& ship = game.ship;
    if (e.workInt1 % kOffsetHeldEvery != 0) e.workInt2 = nextRandom() % 161 - 80;
    const int around = (aimAngle(ship.playerX, ship.playerY, e.x, e.y) + e.workInt2) & 1023;
    const double pointX = ship.playerX + cosTable[around] * kCircleRadius;
    const double pointY = ship.playerY + sinTable[around] * kCircleRadius;
    const int16_t aim = aimAngle(e.x, e.y, pointX, pointY);
    const double error = std::fabs(angleDeltaF(aim, e.direction));
    e.direction = e.speed == 0.0 ? aim : turnToward(aim, e.direction, 8.0);
    const bool near = std::hypot(pointX - e.x, pointY - e.y) < 128.0;
    const double target = near ? 1.6 : (512.0 - error) / 544.0 * 4.0;
    e.speed = approach(e.speed, std::max(target / 16.0, 0.1), target);
    e.workInt1 += 1;
    if (e.workInt1 > kCircleFrames) e.phase = kStopping;
}

void flySwooper(Enemy& e) {
    moveByHeading(e);
    switch (e.phase) {
        case kDropping:
            if (std::fabs(e.y - e.workReal1) <= 16.0) e.phase = kSettling;
            break;
        case kSettling:
            brakeSwooper(e, kCircling);
            break;
        case kCircling:
            circlePlayer(e);
            break;
        case kStopping:
            brakeSwooper(e, kFleeing);
            break;
        default:
            e.speed = approach(e.speed, 0.05, kDropSpeed);
            break;
    }
    e.drawAngle = static_cast<int16_t>((e.drawAngle + 64) & 1023);
}

// The hunter. Phases: flying in along its map heading, turning its nose onto the player, homing
// on the player, and flying off ever straighter.
enum HunterPhase : int32_t { kFlyingIn, kTurning, kHoming, kFlyingOff };

constexpr int32_t kHomingFrames = 160;
constexpr double kHomingTurn = 4.8;

void setUpHunter(Enemy& e) {
    setUpSmallCraft(e, 18, 32);
    placeAtMapEdgeInView(32.0, e);
    e.speed = 6.4;
    e.direction = e.drawAngle;
    if (!addFittings(e, kTwinSmallExhausts, 512)) return;
    e.workReal1 = 48.0 + 48.0 * e.imageIndex;
    e.imageIndex = 0;
}

void flyHunter(Enemy& e) {
    if (e.phase >= kHoming) {
        if (e.phase == kFlyingOff) e.workReal3 = approach(e.workReal3, 0.1, 0.0);
        const int16_t bearing = homeOnPlayer(e.workReal3, e);
        e.drawAngle = static_cast<int16_t>(e.direction);
        e.speed = approach(e.speed, 0.1, e.phase == kHoming ? 2.8 : 5.6);
        if (e.phase == kFlyingOff) return;
        e.workInt1 += 1;
        if (e.workInt1 > kHomingFrames) e.phase = kFlyingOff;
        const Muzzle m = muzzleAhead(e, 20.0);
        if (enemyFireReady(14, 50, e, 7, e.rankAtSpawn) &&
            std::abs(angleDelta(e.drawAngle, bearing)) <= 64 && muzzleOnScreen(m))
            fireBullet(4, m.x, m.y, 4.0, e.drawAngle, 64);
        return;
    }
    moveByHeading(e);
    if (e.phase == kFlyingIn) {
        e.workReal2 += e.speed;
        if (e.workReal2 < e.workReal1) return;
        e.phase = kTurning;
        e.workInt2 = bearingToPlayer(e.x, e.y);
        return;
    }
    e.speed = approach(e.speed, 0.05, 1.6);
    e.drawAngle = static_cast<int16_t>(turnToward(e.workInt2, e.drawAngle, kHomingTurn));
    if (std::abs(angleDelta(e.drawAngle, static_cast<int16_t>(e.workInt2))) > 32) return;
    e.direction = e.drawAngle;
    e.phase = kHoming;
    e.workReal3 = kHomingTurn;
}

// The chasing fighter: nose on the player for a while, then it turns its tail and goes.
constexpr int32_t kChaseFrames = 160;

void setUpChaser(Enemy& e) {
    setUpSmallCraft(e, 13, 24);
    placeAtMapEdgeInView(24.0, e);
    const int16_t variant = e.imageIndex >= 0 && e.imageIndex <= 2 ? e.imageIndex : 0;
    e.speed = (variant * 5 + 25) / 10.0;
    e.imageIndex = 0;
    if (!addFittings(e, kTwinSmallExhausts, 512)) return;
    e.drawAngle = bearingToPlayer(e.x, e.y);
}

void flyChaser(Enemy& e) {
    moveByHeading(e);
    if (e.phase == 0) {
        const int16_t bearing = bearingToPlayer(e.x, e.y);
        e.speed = approach(e.speed, 0.05, 3.2);
        e.drawAngle = static_cast<int16_t>(turnToward(bearing, e.drawAngle, 4.0));
        e.direction = turnToward(bearing, e.direction, 4.0);
        e.workInt1 += 1;
        if (e.workInt1 >= kChaseFrames) {
            e.phase = 1;
            e.workInt2 = e.drawAngle;
        }
    } else {
        const double away = e.workInt2 + 512;
        e.drawAngle = static_cast<int16_t>(turnToward(away, e.drawAngle, 4.0));
        e.direction = turnToward(away, e.direction, 4.0);
        e.speed = approach(e.speed, 0.08, 6.4);
    }
    const Muzzle m = muzzleAhead(e, 18.0);
    if (muzzleOnScreen(m) && enemyFireReady(10, 50, e, 6, e.rankAtSpawn))
        fireBullet(13, m.x, m.y, 4.2, e.drawAngle, 64);
}

}  // namespace

void updateSwooper(Enemy& e) {
    if (e.state == 1) {
        setUpSwooper(e);
    } else if (e.state == 2) {
        flySwooper(e);
    } else if (e.state == 3) {
        destroyEnemyWithDebris(2, e, 2);
    }
}

void updateHunter(Enemy& e) {
    if (e.state == 1) {
        setUpHunter(e);
    } else if (e.state == 2) {
        flyHunter(e);
    } else if (e.state == 3) {
        destroyEnemyWithDebris(2, e, 2);
    }
}

void updateChasingFighter(Enemy& e) {
    if (e.state == 1) {
        setUpChaser(e);
    } else if (e.state == 2) {
        flyChaser(e);
    } else if (e.state == 3) {
        explodeSmall(2, true, false, e.x, e.y);
        e.state = 0;
    }
}
