/*
 * Runs the collision step for one active enemy. collideWithPlayer checks the ship's circle and
 * then hurts both the ship and the enemy. collideWithPlayerShots takes the shots listed in
 * HurtingShots in order and sends beams to a sweep test and other shots to circle tests. Damage
 * goes through damageEnemy, and shot bookkeeping (cutting, locking, striking, homing offers) goes
 * through the shot helpers.
 */
#include "enemies/enemy_collisions.h"

#include "enemies/enemy.h"
#include "enemies/enemy_hits.h"
#include "player/player.h"
#include "player/shot_hits.h"
#include "shell/game_globals.h"
#include "world/math/visibility.h"

namespace {

constexpr int32_t kContactDamage = 64;

void beamAgainstEnemy(Enemy& e, int slot) {
    const ShotTable& s = game.ship.shots;
    double endX = s.laserEndX[slot];
    double endY = s.laserEndY[slot];
    int16_t partSlot = -1;
    const int32_t hit =
        sweepTestEnemy(e, s.hitRadius[slot][0], s.x[slot], s.y[slot], endX, endY, slot, partSlot);
    // A value below -1 is either kMiss or an enemy that shots pass through; either way nothing is
    // damaged and the beam is not cut.
    if (hit < -1) return;
    damageEnemy(e, s.damage[slot]);
    // An enemy the hit destroys lets the beam through.
    if (!shotStoppedBy(slot, hit)) return;
    // sweepTestEnemy has already moved endX/endY to the contact point, so the beam is cut exactly
    // there.
    cutBeam(slot, endX, endY);
    // The lock names a part slot under target kind 1 or the enemy slot under kind 0. This is the
    // pair that lockedOnto in the hit tests compares against.
    if (partSlot >= 0) {
        lockBeam(slot, 1, partSlot);
    } else {
        lockBeam(slot, 0, e.slotIndex);
    }
}

void circlesAgainstEnemy(Enemy& e, int slot) {
    const int32_t hit = scanShotCircles(
        slot,
        [&](int16_t radius, double x, double y) {
            int16_t partSlot = -1;
            return hitTestEnemy(e, radius, HitMode::Shot, x, y, partSlot);
        },
        [&] {
            // Only an enemy that is on screen and has positive hit points is offered as a homing
            // point, so invulnerable enemies draw no missiles.
            if (!isOffscreen(e.x, e.y, e.visibleMargin, -1) && e.hitPoints > 0)
                offerHomingPoint(slot, e.x, e.y);
        });
    if (hit < -1) return;
    strikeTarget(slot, hit, e.hitPoints < 0);
    damageEnemy(e, game.ship.shots.damage[slot]);
}

}  // namespace

void collideWithPlayer(Enemy& e) {
    const ShipState& ship = game.ship;
    // The death timer is checked before the touch test and the alive flag after it. Either one
    // being set spares both sides.
    if (ship.deathTimer != 0) return;
    int16_t partSlot = -1;
    if (playerTouchesEnemy(e, ship.playerX, ship.playerY, partSlot) < 1) return;
    if (ship.playerAlive != 1) return;
    hitPlayer();
    damageEnemy(e, kContactDamage);
}

void collideWithPlayerShots(Enemy& e, const HurtingShots& shots) {
    // Hit classes 0, 1 and 4 ignore shots entirely.
    if (e.hitClass < 2 || e.hitClass > 3) return;
    const ShotTable& s = game.ship.shots;
    // The reach is computed once per enemy, and shotMayMatter uses it to skip shots too far away
    // to touch.
    const double reach = enemyHitReach(e);
    // An enemy destroyed by one shot is no target for the next.
    for (int i = 0; i < shots.count && e.state == 2; ++i) {
        const int slot = shots.slots[i];
        if (!shotHurts(slot) || !shotMayMatter(shots, i, e.x, e.y, reach)) continue;
        if (s.isBeam[slot] == 1) {
            beamAgainstEnemy(e, slot);
        } else {
            circlesAgainstEnemy(e, slot);
        }
    }
}
