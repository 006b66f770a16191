/*
 * Tests a circle or a widened beam against an active enemy's own hit circles and then against the
 * attached, on-screen parts of its body, and applies damage to it. Which class answers depends on
 * HitMode. Both tests report through partSlot which part, if any, was struck. The return value
 * carries the enemy's hit points, so callers can tell a pass-through or invulnerable enemy from a
 * normal one.
 */
#include "enemies/enemy_hits.h"

#include <algorithm>
#include <cmath>

#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/hit_geometry.h"
#include "enemies/part_lists.h"
#include "enemies/part_update.h"
#include "enemies/record_damage.h"
#include "player/shot_table.h"
#include "shell/game_globals.h"
#include "world/math/segments.h"

namespace {

bool classAnswers(int16_t hitClass, HitMode mode) {
    // Player mode answers classes 1 and 2, shot mode answers 2 and 3, and classes 0 and 4 answer
    // neither.
    return mode == HitMode::Player ? hitClass == 1 || hitClass == 2
                                   : hitClass == 2 || hitClass == 3;
}

// A part of the enemy's body (no hit points of its own) that was drawn on screen this frame.
// A list entry whose slot now belongs to another enemy is not part of this body.
bool isBodyPart(const Enemy& e, const EnemyPart& p, HitMode mode) {
    if (p.owner != e.slotIndex || p.state != 2 || !p.attached || !p.onScreen) return false;
    if (!classAnswers(p.hitClass, mode)) return false;
    // The ship may touch any body part. Shots count only parts without hit points of their own,
    // since those parts pass their hits to the owner.
    return mode == HitMode::Player || p.ownHitPoints < 1;
}

// The first body part of either list for which test(part) reports a hit (-1 or more); its slot,
// or -1.
template <typename PartTest>
int16_t firstBodyPartHit(const Enemy& e, HitMode mode, PartTest test) {
    const EnemyPart* hit = findListedPart(e, [&](EnemyPart& p) {
        // Any result of -1 or more counts as a hit, so kMiss (-99) is rejected.
        return isBodyPart(e, p, mode) && test(p) >= -1;
    });
    return hit != nullptr ? hit->slotIndex : -1;
}

PlacedCircle ownCircle(const Enemy& e, int i) {
    return placeCircle(e.x, e.y, e.hitOffsetX[i], e.hitOffsetY[i], e.drawAngle);
}

bool lockedOnto(int shotSlot, int16_t targetKind, int16_t targetIndex) {
    const ShotTable& s = game.ship.shots;
    return s.kind[shotSlot] == kShotBlueLaser && s.targetKind[shotSlot] == targetKind &&
           s.targetIndex[shotSlot] == targetIndex;
}

}  // namespace

void damageEnemy(Enemy& e, int32_t amount) {
    // Nothing happens to an enemy that is not active or is invulnerable (negative hit points), or
    // when the amount is not positive.
    if (e.state != 2 || e.hitPoints < 0 || amount <= 0) return;
    takeHit(e, amount);
}

int32_t hitTestEnemy(Enemy& e, int16_t radius, HitMode mode, double px, double py,
                     int16_t& partSlot) {
    partSlot = -1;
    if (e.state != 2) return kMiss;
    // In player mode any contact returns 1. In shot mode the enemy's hit points are returned, so
    // -1 (invulnerable) and lower values reach the caller.
    const int32_t hit = mode == HitMode::Player ? 1 : e.hitPoints;
    if (e.onScreen == 1 && classAnswers(e.hitClass, mode) && radius > 0) {
        // The loop stops at the first negative radius, and each circle must also lie on screen to
        // count.
        for (int i = 0; i < kEnemyHitCircles && e.hitRadius[i] >= 0; ++i) {
            const PlacedCircle c = ownCircle(e, i);
            if (circleOnScreen(c, e.hitRadius[i]) &&
                circlesOverlap(c, e.hitRadius[i], radius, px, py)) {
                return hit;
            }
        }
    }
    // Body parts are tested even when the enemy's own circles were skipped, for example when the
    // body is off screen but parts were drawn.
    partSlot = firstBodyPartHit(
        e, mode, [&](EnemyPart& p) { return hitTestPart(radius, px, py, p); });
    return partSlot >= 0 ? hit : kMiss;
}

int32_t sweepTestEnemy(Enemy& e, int16_t width, double startX, double startY, double& endX,
                       double& endY, int shotSlot, int16_t& partSlot) {
    partSlot = -1;
    if (e.state != 2) return kMiss;
    if (e.onScreen == 1 && classAnswers(e.hitClass, HitMode::Shot)) {
        const bool locked = lockedOnto(shotSlot, 0, e.slotIndex);
        // A radius of 0 also ends the list here, unlike in hitTestEnemy.
        for (int i = 0; i < kEnemyHitCircles && e.hitRadius[i] > 0; ++i) {
            const PlacedCircle c = ownCircle(e, i);
            // A blue laser locked onto this enemy can hit its circles even when they are off
            // screen.
            if (!locked && !circleOnScreen(c, e.hitRadius[i])) continue;
            // The beam's end is the point that moves to the contact; its start stays put.
            if (sweepCircleHit(startX, startY, c.x, c.y, e.hitRadius[i] + width, endX, endY))
                return e.hitPoints;
        }
    }
    partSlot = firstBodyPartHit(e, HitMode::Shot, [&](EnemyPart& p) {
        return sweepTestPart(width, startX, startY, endX, endY, shotSlot, p);
    });
    return partSlot >= 0 ? e.hitPoints : kMiss;
}

double enemyHitReach(const Enemy& e) {
    double reach = 0.0;
    for (int i = 0; i < kEnemyHitCircles && e.hitRadius[i] >= 0; ++i)
        reach = std::max(reach, std::hypot(e.hitOffsetX[i], e.hitOffsetY[i]) + e.hitRadius[i]);
    forEachListedPart(e, [&](EnemyPart& p) {
        if (isBodyPart(e, p, HitMode::Shot))
            reach = std::max(reach, std::hypot(p.x - e.x, p.y - e.y) + partHitReach(p));
    });
    return reach;
}

int32_t playerTouchesEnemy(Enemy& e, double playerX, double playerY, int16_t& partSlot) {
    partSlot = -1;
    if (game.ship.deathTimer != 0 || e.state != 2) return kMiss;
    const int32_t hit =
        hitTestEnemy(e, game.ship.playerHitRadius, HitMode::Player, playerX, playerY, partSlot);
    // In player mode hitTestEnemy yields only 1 or kMiss, so the result is 1 or kMiss.
    return hit < 0 ? kMiss : hit;
}
