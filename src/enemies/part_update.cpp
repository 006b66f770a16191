#include "enemies/part_update.h"

#include "enemies/enemy.h"
#include "enemies/enemy_hits.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/kind_dispatch.h"
#include "enemies/part_operations.h"
#include "player/shot_hits.h"
#include "shell/game_globals.h"
#include "world/map/map_cells.h"
#include "world/math/stepping.h"
#include "world/math/visibility.h"

namespace {

constexpr int32_t kCounterWrap = 268435455;
constexpr double kRecoilReturn = 0.5;
constexpr int16_t kCoveredCooldown = 48;

void advanceTimers(EnemyPart& p) {
    p.age = (p.age + 1) % kCounterWrap;
    if (p.recoil > 0.0) p.recoil = approach(p.recoil, kRecoilReturn, 0.0);
    if (p.recoil2 > 0.0) p.recoil2 = approach(p.recoil2, kRecoilReturn, 0.0);
    p.fireTimer = (p.fireTimer + 1) % kCounterWrap;
    if (p.fireCooldown > 0) p.fireCooldown -= 1;
}

// A ground part under terrain, or hanging on a covered owner or parent, cannot be hit or fire.
void testTerrainCover(EnemyPart& p, const Enemy* owner, const EnemyPart* parent) {
    if (owner == nullptr) return;
    if (owner->ignoreTerrain == 0 && owner->hitClass >= 3 && p.hitClass >= 3)
        p.hitClass = terrainHit(p.x, p.y) ? 4 : 3;
    if (p.hitClass == 3 && (owner->hitClass == 4 || (parent != nullptr && parent->hitClass == 4)))
        p.hitClass = 4;
    if (p.hitClass == 4) {
        p.fireTimer = 0;
        p.fireCooldown = kCoveredCooldown;
    }
}

bool ownsHitPoints(const EnemyPart& p) {
    return p.ownHitPoints >= 1;
}

void beamAgainstPart(EnemyPart& p, int slot) {
    const ShotTable& s = game.ship.shots;
    double endX = s.laserEndX[slot];
    double endY = s.laserEndY[slot];
    const int32_t hit = sweepTestPart(s.hitRadius[slot][0], s.x[slot], s.y[slot], endX, endY, slot, p);
    if (hit < -1) return;
    if (p.hitPoints >= 0) damagePart(p, s.damage[slot]);
    if (!shotStoppedBy(slot, hit)) return;
    cutBeam(slot, endX, endY);
    lockBeam(slot, 1, p.slotIndex);
}

// A part is offered to homing missiles while on screen and worth shooting at: its own hit points
// remain, or, for a part of the owner's body, the owner's.
bool homingTarget(const EnemyPart& p, const Enemy* owner) {
    if (isOffscreen(p.x, p.y, static_cast<int>(p.visibleMargin), -1) || p.hitPoints <= 0)
        return false;
    return ownsHitPoints(p) || (owner != nullptr && owner->hitPoints > 0);
}

// Only a part with hit points of its own takes hits here; body parts are hit through their
// owner's tests, and only offer themselves to homing missiles.
void circlesAgainstPart(EnemyPart& p, const Enemy* owner, int slot) {
    const ShotTable& s = game.ship.shots;
    const int32_t hit = scanShotCircles(
        slot,
        [&](int16_t radius, double x, double y) {
            return ownsHitPoints(p) ? hitTestPart(radius, x, y, p) : kMiss;
        },
        [&] {
            if (homingTarget(p, owner)) offerHomingPoint(slot, p.x, p.y);
        });
    if (!ownsHitPoints(p) || hit < -1) return;
    strikeTarget(slot, hit, p.hitPoints < 0);
    if (p.hitPoints >= 0) damagePart(p, s.damage[slot]);
}

void collideWithPlayerShots(EnemyPart& p, const Enemy* owner, const HurtingShots& shots) {
    if (owner == nullptr || owner->scalePercent != 100.0) return;
    if (p.hitClass < 2 || p.hitClass > 3 || !p.attached || !p.onScreen) return;
    const ShotTable& s = game.ship.shots;
    const double reach = partHitReach(p);
    for (int i = 0; i < shots.count && p.state == 2; ++i) {
        const int slot = shots.slots[i];
        if (!shotHurts(slot)) continue;
        if (!ownsHitPoints(p) && s.homingState[slot] == 0) continue;
        // A body part only ever offers itself to homing missiles here.
        const bool matters = ownsHitPoints(p) ? shotMayMatter(shots, i, p.x, p.y, reach)
                                              : shotSeeksTargets(slot);
        if (!matters) continue;
        if (s.isBeam[slot] == 1) {
            if (ownsHitPoints(p)) beamAgainstPart(p, slot);
        } else {
            circlesAgainstPart(p, owner, slot);
        }
    }
}

// Parts vanish with a freed owner or parent part and die with a destroyed one.
void followOwnerLife(EnemyPart& p, const Enemy* owner, const EnemyPart* parent) {
    if (p.state != 0 && ((owner != nullptr && owner->state == 0) ||
                         (parent != nullptr && parent->state == 0))) {
        p.state = 0;
    }
    if ((p.state == 1 || p.state == 2) &&
        ((owner != nullptr && owner->state >= 3) || (parent != nullptr && parent->state >= 3))) {
        p.state = 3;
    }
}

}  // namespace

void updatePart(EnemyPart& p) {
    HurtingShots shots;
    listHurtingShots(shots);
    updatePart(p, shots);
}

void updatePart(EnemyPart& p, const HurtingShots& shots) {
    if (p.state == 0) {
        initPart(p);
        return;
    }
    const Enemy* owner = partOwner(p);
    const EnemyPart* parent = parentPartOf(p);
    // The owner sets itself up on its first frame; its parts wait for it.
    if (owner != nullptr && owner->state == 1 && p.state == 2) return;
    p.prevX = p.x;
    p.prevY = p.y;
    runPartKind(p);
    advanceTimers(p);
    testTerrainCover(p, owner, parent);
    if (p.state == 2) collideWithPlayerShots(p, owner, shots);
    followOwnerLife(p, owner, parent);
}
