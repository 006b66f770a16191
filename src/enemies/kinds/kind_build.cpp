/*
 * Fills in the common start of an enemy's set-up from constant rows. setUpBody marks the enemy
 * active and sets its hit points, score, hit circles and margins, addFittings adds each part to
 * the list its row names, and fittedPart looks a list entry back up in the shared enemyParts
 * table.
 */
#include "enemies/kinds/kind_build.h"

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"

namespace {

void setHitCircles(Enemy& e, std::span<const HitCircle> circles) {
    // Copying stops at the first negative radius or at kEnemyHitCircles; entries past that point
    // keep whatever they held.
    for (size_t i = 0; i < circles.size() && i < kEnemyHitCircles && circles[i].radius >= 0; ++i) {
        e.hitRadius[i] = circles[i].radius;
        e.hitOffsetX[i] = circles[i].x;
        e.hitOffsetY[i] = circles[i].y;
    }
}

}  // namespace

void setUpBody(Enemy& e, int32_t hitPointBase, std::span<const HitCircle> circles,
               int16_t visibleMargin, int16_t removeMargin) {
    e.state = 2;
    // kOneHitPoint skips the rank formula and gives one hit point and a score of 200.
    if (hitPointBase == kOneHitPoint) {
        e.hitPoints = e.maxHitPoints = 1;
        e.scoreValue = 200;
    } else {
        setEnemyHitPoints(e.rankAtSpawn, e, hitPointBase);
    }
    setHitCircles(e, circles);
    e.visibleMargin = visibleMargin;
    e.removeMargin = removeMargin;
}

void castFlyingShadow(Enemy& e) {
    e.shadowOffset = 64;
    e.shadowScale = 0.6;
}

bool addFittings(Enemy& e, std::span<const Fitting> fittings, int32_t angle) {
    for (const Fitting& f : fittings) {
        // Rows after a negative kind are never added.
        if (f.partKind < 0) break;
        const int16_t slot =
            f.list == PartList::Over
                ? addExtraPart(angle, f.entry, e, f.partKind, nullptr, f.image, f.x, f.y)
                : addPart(angle, f.entry, e, f.partKind, nullptr, f.image, f.x, f.y);
        // Parts added before the failing one stay on the enemy.
        if (slot < 0) return false;
    }
    return true;
}

EnemyPart* fittedPart(const Enemy& e, PartList list, int16_t entry) {
    const bool over = list == PartList::Over;
    if (entry < 0 || entry >= (over ? kEnemyExtraPartList : kEnemyPartList)) return nullptr;
    const int16_t slot = over ? e.extraParts[entry] : e.parts[entry];
    if (slot < 0 || slot >= kPartSlots) return nullptr;
    EnemyPart& p = enemyParts[slot];
    // The slot is returned only while it still belongs to this enemy and is live, so a slot that
    // another enemy has reused is not returned.
    return p.owner == e.slotIndex && p.state != 0 ? &p : nullptr;
}
