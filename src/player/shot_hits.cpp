/*
 * Gives targets the tests they run against the player's shot table in the global game state. A
 * target takes one list from listHurtingShots and prunes it per target with shotMayMatter. It
 * places each hit circle with shotCircleX and shotCircleY. It then reports what happened through
 * strikeTarget, cutBeam, lockBeam and offerHomingPoint, which write back into the struck slot.
 * liveBombBlast and bombBlastTouches read only the fixed bomb slot, for cancelling bullets.
 */
#include "player/shot_hits.h"

#include <algorithm>
#include <cmath>

#include "shell/game_globals.h"
#include "world/effects/effects.h"
#include "world/math/local_offset.h"

namespace {

// Effect numbers handed to spawnEffect for the spark of a struck target; the next one is for a
// target that cannot be hurt.
constexpr int32_t kSparkEffect = 29;
constexpr int32_t kInvulnerableSparkEffect = 28;
constexpr int kSparkLayer = 1;

}  // namespace

void listHurtingShots(HurtingShots& list) {
    const ShotTable& s = game.ship.shots;
    list.count = 0;
    for (int slot = 0; slot < kShotSlots; ++slot) {
        if (!shotHurts(slot)) continue;
        double reach = 0.0;
        // Circles are read until the first zero radius. Offsets are local, but hypot of an offset
        // does not change with rotation, so the angle is not needed. Example: circles of radius 8
        // at local x -4 and 0 give reaches 12 and 8, so the entry keeps 12.
        for (int j = 0; j < kShotCircles && s.hitRadius[slot][j] != 0; ++j) {
            const double centre = std::hypot(s.hitOffsetX[slot][j], s.hitOffsetY[slot][j]);
            reach = std::max(reach, centre + s.hitRadius[slot][j]);
        }
        // At most one entry per slot, so count never passes kShotSlots.
        list.slots[list.count] = static_cast<int16_t>(slot);
        list.reach[list.count] = reach;
        ++list.count;
    }
}

bool shotMayMatter(const HurtingShots& list, int i, double x, double y, double targetReach) {
    const ShotTable& s = game.ship.shots;
    const int slot = list.slots[i];
    // Beams and homing missiles always pass, because they must be tested or offered whatever the
    // distance.
    if (s.isBeam[slot] == 1 || shotSeeksTargets(slot)) return true;
    // A pixel to spare for the turning tables' rounding.
    const double reach = list.reach[i] + targetReach + 1.0;
    const double dx = s.x[slot] - x;
    const double dy = s.y[slot] - y;
    // Squared distances avoid a square root. The test is strict: with reaches 12 and 20, the
    // padded reach is 33, and a shot exactly 33 px away is skipped.
    return dx * dx + dy * dy < reach * reach;
}

double shotCircleX(int slot, int circle) {
    const ShotTable& s = game.ship.shots;
    // The centre is the shot position plus the circle's offset turned by the shot's angle.
    return offsetX(s.x[slot], s.hitOffsetX[slot][circle], s.hitOffsetY[slot][circle],
                   s.angle[slot]);
}

double shotCircleY(int slot, int circle) {
    const ShotTable& s = game.ship.shots;
    return offsetY(s.y[slot], s.hitOffsetX[slot][circle], s.hitOffsetY[slot][circle],
                   s.angle[slot]);
}

void cutBeam(int slot, double endX, double endY) {
    ShotTable& s = game.ship.shots;
    s.laserEndX[slot] = endX;
    s.laserEndY[slot] = endY;
    // The length is measured from s.x, s.y, which placeBeam keeps at the beam's start. Laser
    // segments free themselves against this length.
    s.laserLength[slot] = std::hypot(endX - s.x[slot], endY - s.y[slot]);
}

void lockBeam(int slot, int16_t targetKind, int16_t targetIndex) {
    ShotTable& s = game.ship.shots;
    // Only BLUE heads steer, so a lock on any other kind is ignored.
    if (s.kind[slot] != kShotBlueLaser) return;
    s.targetKind[slot] = targetKind;
    s.targetIndex[slot] = targetIndex;
}

void offerHomingPoint(int slot, double x, double y) {
    ShotTable& s = game.ship.shots;
    if (!shotSeeksTargets(slot)) return;
    // State 2 means a point was already taken this frame. steerMissile sets the state back to 1
    // every frame, so the first offer of a frame is always taken.
    if (s.homingState[slot] == 2) {
        const double haveX = s.homingTargetX[slot] - s.x[slot];
        const double haveY = s.homingTargetY[slot] - s.y[slot];
        const double newX = x - s.x[slot];
        const double newY = y - s.y[slot];
        // Equal distances keep the point already held.
        if (newX * newX + newY * newY >= haveX * haveX + haveY * haveY) return;
    }
    s.homingTargetX[slot] = x;
    s.homingTargetY[slot] = y;
    s.homingState[slot] = 2;
}

void endShotOnHit(int slot) {
    ShotTable& s = game.ship.shots;
    // Shots that are not projectiles, such as beams, trails and segments, do not end on a hit.
    if (s.isProjectile[slot] == 1) s.state[slot] = kShotEnding;
}

void strikeTarget(int slot, int32_t hit, bool invulnerableTarget) {
    const ShotTable& s = game.ship.shots;
    if (s.isProjectile[slot] != 1) return;
    // Example: a shot dealing 2000 stops at a target answering 2500, flies on through one
    // answering 1500, and always stops on -1. The spark is spawned either way.
    if (shotStoppedBy(slot, hit)) endShotOnHit(slot);
    spawnEffect(invulnerableTarget ? kInvulnerableSparkEffect : kSparkEffect, s.x[slot], s.y[slot],
                0, 0.0, 1.0, kSparkLayer, s.angle[slot]);
}

bool liveBombBlast(double& x, double& y, int16_t& radius) {
    const ShotTable& s = game.ship.shots;
    // The blast counts only while the bomb slot is active and hurts by its circles. Its circle 0
    // is the blast.
    if (s.state[kBombSlot] != kShotActive || s.hitByCircles[kBombSlot] != 1) return false;
    if (s.kind[kBombSlot] != kShotBomb) return false;
    x = s.x[kBombSlot];
    y = s.y[kBombSlot];
    radius = s.hitRadius[kBombSlot][0];
    return true;
}

bool bombBlastTouches(double x, double y, double radius) {
    double blastX = 0.0, blastY = 0.0;
    int16_t blastRadius = 0;
    if (!liveBombBlast(blastX, blastY, blastRadius)) return false;
    // The comparison is strict, so circles exactly touching at the edge do not count.
    const double reach = blastRadius + radius;
    const double dx = x - blastX;
    const double dy = y - blastY;
    return reach * reach > dx * dx + dy * dy;
}
