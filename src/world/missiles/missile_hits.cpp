// The player's shots against a flying missile: beams are cut where they meet it, other shots
// strike its circles, and a visible missile draws the player's homing missiles.
#include <algorithm>
#include <cmath>

#include "player/shot_hits.h"
#include "player/shot_table.h"
#include "shell/game_globals.h"
#include "world/effects/effects.h"
#include "world/math/local_offset.h"
#include "world/math/segments.h"
#include "world/missiles/missile_steps.h"
#include "world/missiles/missiles.h"

namespace {

constexpr int16_t kLockOnMissile = 2;
constexpr int kSparkOnHurtable = 29;
constexpr int kSparkOnArmour = 28;
constexpr int kSparkLayer = 1;

bool canBeHurt(const Missile& m) {
    return m.hitPoints >= 0;
}

double circleX(const Missile& m, int circle) {
    return offsetX(m.x, m.hitOffsetX[circle], m.hitOffsetY[circle], m.drawAngle);
}

double circleY(const Missile& m, int circle) {
    return offsetY(m.y, m.hitOffsetX[circle], m.hitOffsetY[circle], m.drawAngle);
}

// A beam is as wide as its own circle, so that width is added to each of the missile's
// circles; on contact (endX, endY) becomes the contact point.
bool beamMeets(const Missile& m, int slot, double& endX, double& endY) {
    const ShotTable& s = game.ship.shots;
    for (int i = 0; i < kMissileHitCircles && m.hitRadius[i] >= 0; ++i) {
        const double reach = m.hitRadius[i] + s.hitRadius[slot][0];
        if (sweepCircleHit(s.x[slot], s.y[slot], circleX(m, i), circleY(m, i), reach, endX, endY)) {
            return true;
        }
    }
    return false;
}

// A missile that cannot be hurt, or survives, stops the beam at the contact point.
void testBeam(Missile& m, int slot) {
    const ShotTable& s = game.ship.shots;
    double endX = s.laserEndX[slot];
    double endY = s.laserEndY[slot];
    if (!beamMeets(m, slot, endX, endY)) return;
    if (canBeHurt(m)) damageMissile(m, s.damage[slot]);
    if (m.state != kMissileFlying) return;
    cutBeam(slot, endX, endY);
    lockBeam(slot, kLockOnMissile, m.slotIndex);
}

// How far the shot's circles reach from its position, measured along each axis.
double shotReach(int slot) {
    const ShotTable& s = game.ship.shots;
    double reach = 0.0;
    for (int j = 0; j < kShotCircles && s.hitRadius[slot][j] != 0; ++j) {
        const double r = s.hitRadius[slot][j] + std::abs(s.hitOffsetX[slot][j]) +
                         std::abs(s.hitOffsetY[slot][j]);
        reach = std::max(reach, r);
    }
    return reach;
}

double missileReach(const Missile& m) {
    double reach = 0.0;
    for (int i = 0; i < kMissileHitCircles && m.hitRadius[i] >= 0; ++i) {
        const double r = m.hitRadius[i] + std::abs(m.hitOffsetX[i]) + std::abs(m.hitOffsetY[i]);
        reach = std::max(reach, r);
    }
    return reach;
}

// A projectile stops at its first touching circle; the blast touches with all of its. Shots
// too far away for any circle to reach are passed over before the circles are placed.
bool shotTouches(const Missile& m, int slot, double reachOfMissile) {
    const ShotTable& s = game.ship.shots;
    const double reach = reachOfMissile + shotReach(slot);
    if (std::abs(s.x[slot] - m.x) > reach || std::abs(s.y[slot] - m.y) > reach) return false;
    bool touched = false;
    for (int j = 0; j < kShotCircles && s.hitRadius[slot][j] != 0; ++j) {
        if (!missileTouchesCircle(m, shotCircleX(slot, j), shotCircleY(slot, j),
                                  s.hitRadius[slot][j])) {
            continue;
        }
        touched = true;
        if (s.isProjectile[slot] == 1) break;
    }
    return touched;
}

bool hitDestroys(const Missile& m, int32_t damage) {
    return canBeHurt(m) && damage > 0 && m.hitPoints <= damage;
}

// A projectile that destroys the missile flies on; one that does not is spent.
void testCircles(Missile& m, int slot, double reachOfMissile) {
    const ShotTable& s = game.ship.shots;
    if (shotTouches(m, slot, reachOfMissile)) {
        if (!hitDestroys(m, s.damage[slot])) endShotOnHit(slot);
        spawnEffect(canBeHurt(m) ? kSparkOnHurtable : kSparkOnArmour, s.x[slot], s.y[slot], 0, 0.0,
                    1.0, kSparkLayer, s.angle[slot]);
        if (canBeHurt(m)) damageMissile(m, s.damage[slot]);
    }
    if (m.onScreen == 1 && m.hitPoints >= 1 && m.state == kMissileFlying) {
        offerHomingPoint(slot, m.x, m.y);
    }
}

}  // namespace

bool missileTouchesCircle(const Missile& m, double x, double y, int16_t radius) {
    for (int i = 0; i < kMissileHitCircles && m.hitRadius[i] >= 0; ++i) {
        const double reach = m.hitRadius[i] + radius;
        const double dx = x - circleX(m, i);
        const double dy = y - circleY(m, i);
        if (dx * dx + dy * dy < reach * reach) return true;
    }
    return false;
}

void testShotsAgainstMissile(Missile& m) {
    const ShotTable& s = game.ship.shots;
    const double reach = missileReach(m);
    for (int slot = 0; slot < kShotSlots && m.state == kMissileFlying; ++slot) {
        if (!shotHurts(slot)) continue;
        if (s.isBeam[slot] == 1) {
            testBeam(m, slot);
        } else {
            testCircles(m, slot, reach);
        }
    }
}
