// Fighters that fly at the player, hang in front of it firing, and leave.
#include <cmath>
#include <initializer_list>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/kinds/kind_routines.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"
#include "world/math/visibility.h"

namespace {

enum FighterPhase : int32_t { kClosingIn = 0, kPassing = 1, kLeaving = 2 };

constexpr int32_t kExhaustKind = 22;
constexpr int32_t kSmallFlame = 50;
constexpr int32_t kPairedShotKind = 13;
constexpr int32_t kPassFrames = 160;

double distanceToPlayer(const Enemy& e) {
    return std::hypot(game.ship.playerX - e.x, game.ship.playerY - e.y);
}

void setUpDivingFighter(Enemy& e) {
    e.state = 2;
    e.hitPoints = e.maxHitPoints = 1;
    e.scoreValue = 200;
    e.hitRadius[0] = 25;
    e.visibleMargin = 32;
    e.removeMargin = 64;
    placeAtMapEdgeInView(32.0, e);
    e.speed = 6.4;
    e.shadowOffset = 64;
    e.shadowScale = 0.6;
    if (addPart(512, 0, e, kExhaustKind, nullptr, kSmallFlame, -3.0, -8.0) < 0) return;
    if (addPart(512, 1, e, kExhaustKind, nullptr, kSmallFlame, -3.0, 8.0) < 0) return;
    const int16_t bearing = aimAngle(e.x, e.y, game.ship.playerX, game.ship.playerY);
    e.direction = bearing;
    e.drawAngle = bearing;
    // The map variant sets how close it comes before it breaks off.
    e.workReal1 = e.imageIndex * 48 + 224;
    e.imageIndex = 0;
}

void turnNose(Enemy& e, double target, double step) {
    e.drawAngle = static_cast<int16_t>(turnToward(target, e.drawAngle, step));
}

void firePair(const Enemy& e) {
    const double x = e.x;
    const double y = e.y;
    for (const double side : {-12.0, 12.0}) {
        fireBullet(kPairedShotKind, offsetX(x, 16.0, side, e.drawAngle),
                   offsetY(y, 16.0, side, e.drawAngle), 4.0, e.drawAngle, 64);
    }
}

void flyDivingFighter(Enemy& e) {
    moveByHeading(e);
    const int16_t bearing = aimAngle(e.x, e.y, game.ship.playerX, game.ship.playerY);
    const double distance = distanceToPlayer(e);
    if (e.phase == kClosingIn) {
        if (distance < 1.5 * e.workReal1) e.speed = approach(e.speed, 0.1, 3.2);
        turnNose(e, bearing, 4.0);
        e.direction = turnToward(bearing, e.direction, 1.0);
    } else if (e.phase == kPassing) {
        e.speed = approach(e.speed, 0.2, -1.2);
        e.workInt1 += 1;
        if (e.workInt1 > kPassFrames || game.ship.deathTimer != 0) e.phase = kLeaving;
        turnNose(e, bearing, 4.0);
        e.workInt2 = e.drawAngle;
        e.direction = turnToward(bearing, e.direction, 4.0);
    } else {
        e.speed = approach(e.speed, 0.05, 4.8);
        const double away = e.workInt2 + 512;
        turnNose(e, away, 4.0);
        e.direction = turnToward(away, e.direction, 4.0);
    }
    if (e.phase == kClosingIn && !isOffscreen(e.x, e.y, 0, -1) && distance < e.workReal1)
        e.phase = kPassing;
    if (e.phase == kLeaving) return;
    const double muzzleX = offsetX(e.x, 19.0, 0.0, e.drawAngle);
    const double muzzleY = offsetY(e.y, 19.0, 0.0, e.drawAngle);
    if (!fireBlocked(muzzleX, muzzleY, 8) && e.phase == kPassing &&
        enemyFireReady(18, 50, e, 9, e.rankAtSpawn)) {
        firePair(e);
    }
}

}  // namespace

void updateDivingFighter(Enemy& e) {
    if (e.state == 1) {
        setUpDivingFighter(e);
    } else if (e.state == 2) {
        flyDivingFighter(e);
    } else if (e.state == 3) {
        destroyEnemyWithDebris(2, e, 2);
    }
}
