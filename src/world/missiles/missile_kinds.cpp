// The two missile kinds. Both leave a trail of puffs and burst in a tiny explosion when shot
// down; the straight one always flies toward -x whatever its heading, the homing one turns
// hard toward the ship for a moment and then flies ever straighter while it speeds up.
#include <cstdlib>

#include "audio/sound.h"
#include "shell/game_globals.h"
#include "world/effects/effects.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/random.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"
#include "world/math/visibility.h"
#include "world/missiles/missile_steps.h"
#include "world/missiles/missiles.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int16_t kSpawned = 1;
constexpr int16_t kDestroyed = 3;
constexpr int kLaunchSound = 22;  // "data/se/missile.wav"
constexpr int kOutsideFieldMargin = 128;
constexpr double kRemoveMargin = 128.0;
constexpr double kDrawMargin = 32.0;
constexpr int16_t kHitRadius = 8;
constexpr int32_t kFlightFirstFrame = 4;
constexpr int32_t kLastFrame = 7;
constexpr int32_t kFramePeriod = 3;
constexpr int kPuffEffect = 26;
constexpr int kPuffLayer = 1;
constexpr int32_t kPuffPeriod = 8;
constexpr int kExplosionLayer = 2;
// Smoke and explosions only where they can be seen: inside the field by 32 pixels.
constexpr double kInsideFieldX = 320.0 - 32.0;
constexpr double kInsideFieldY = 400.0 - 32.0;

// What the two kinds differ in at launch.
struct MissileLaunch {
    int32_t hitPointsBase;  // 1 is one hit whatever the rank
    double speed;
};
constexpr MissileLaunch kLaunch[2] = {{1, 6.4}, {96, 0.4}};

constexpr int32_t kFollowsRank = 100;
constexpr double kPeakTurnRate = 6.4;
constexpr double kTurnRateRise = 0.4;
constexpr double kTurnRateFall = 0.01;
constexpr double kAcceleration = 0.1;
constexpr double kTopSpeed = 4.0;

bool insideFieldBy32(const Missile& m) {
    return std::abs(m.x) <= kInsideFieldX && std::abs(m.y) <= kInsideFieldY;
}

void launch(Missile& m) {
    m.hitMargin = kDrawMargin;
    m.visibleMargin = kRemoveMargin;
    if (isOutsideFieldX(m.x, m.y, kOutsideFieldMargin, -1)) {
        m.state = 0;
        return;
    }
    const MissileLaunch& kind = kLaunch[m.missileKind];
    m.state = kMissileFlying;
    m.hitPoints = scaleHitPoints(kind.hitPointsBase, m.rankAtSpawn);
    m.hitRadius[0] = kHitRadius;
    m.hitOffsetX[0] = 0;
    m.hitOffsetY[0] = 0;
    m.speed = kind.speed;
    m.frame = 0;
    m.drawAngle = static_cast<int16_t>(m.heading);
    requestEffect(kLaunchSound);
}

void animate(Missile& m) {
    if (m.age % kFramePeriod == 0) ++m.frame;
    if (m.frame > kLastFrame) m.frame = kFlightFirstFrame;
}

void leavePuff(const Missile& m) {
    if (insideFieldBy32(m) && m.age % kPuffPeriod == 0) {
        spawnEffect(kPuffEffect, m.x, m.y, 0, 0.0, 1.0, kPuffLayer, nextRandom() % 1024);
    }
}

void flyStraight(Missile& m) {
    m.vx = -m.speed;
    m.vy = 0.0;
    m.x += m.vx;
}

// The turn rate climbs to its peak, then slowly dies away.
void stepTurnRate(Missile& m) {
    if (m.homingLocked == 0) {
        m.turnRate += kTurnRateRise;
        if (m.turnRate >= kPeakTurnRate) {
            m.turnRate = kPeakTurnRate;
            m.homingLocked = 1;
        }
    } else {
        m.turnRate = approach(m.turnRate, kTurnRateFall, 0.0);
    }
}

void flyHoming(Missile& m) {
    const ShipState& ship = game.ship;
    const int16_t target = aimAngle(m.x, m.y, ship.playerX, ship.playerY);
    if (ship.playerAlive == 1) {
        m.heading =
            turnToward(target, m.heading, fireRate(m.turnRate, kFollowsRank, m.rankAtSpawn));
    }
    const int16_t heading = wrapAngle(static_cast<int16_t>(m.heading));
    m.vx = cosTable[heading] * m.speed;
    m.vy = sinTable[heading] * m.speed;
    m.x += m.vx;
    m.y += m.vy;
    const int32_t rank = game.play.values.rank;
    m.speed = approach(m.speed, bulletSpeed(kAcceleration, kFollowsRank, rank),
                       bulletSpeed(kTopSpeed, kFollowsRank, rank));
    stepTurnRate(m);
    m.drawAngle = static_cast<int16_t>(m.heading);
}

}  // namespace

void runMissileKind(Missile& m) {
    if (m.missileKind != kStraightMissile && m.missileKind != kHomingMissile) return;
    if (m.state == kSpawned) {
        launch(m);
    } else if (m.state == kMissileFlying) {
        animate(m);
        if (m.missileKind == kStraightMissile) {
            flyStraight(m);
        } else {
            flyHoming(m);
        }
        leavePuff(m);
    } else if (m.state == kDestroyed) {
        if (insideFieldBy32(m)) explodeTiny(m.x, m.y, kExplosionLayer);
        m.state = 0;
    }
}
