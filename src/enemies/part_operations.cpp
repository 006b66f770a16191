/*
 * Per-frame operations for part routines: placing a part in its owner's or parent part's frame,
 * recoil, hit points, damage and fire timing. Placement reads the owner's scalePercent and
 * drawAngle. applyRecoil shifts the placed position, so it runs after attaching.
 */
#include "enemies/part_operations.h"

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/record_damage.h"
#include "enemies/enemy_part.h"
#include "world/math/local_offset.h"
#include "world/math/random.h"
#include "world/scoring/balance_formulas.h"

namespace {

int16_t jitter() {
    // A shake offset of nextRandom() % 5 minus 2, which lies in -2..2 when the random value is not
    // negative.
    return static_cast<int16_t>(nextRandom() % 5 - 2);
}

}  // namespace

void attachToOwner(EnemyPart& p) {
    const Enemy* owner = partOwner(p);
    if (owner == nullptr) return;
    if (p.shakeTimer > 0) {
        --p.shakeTimer;
        p.jitterX = jitter();
        p.jitterY = jitter();
    } else {
        p.jitterX = p.jitterY = 0;
    }
    p.attached = 1;
    // Local offsets scale with the owner, e.g. a scalePercent of 50 halves a localX of 20 to 10
    // before the offset is turned by drawAngle.
    const double s = owner->scalePercent / 100.0;
    p.x = offsetX(owner->x, s * p.localX, s * p.localY, owner->drawAngle) + p.jitterX;
    p.y = offsetY(owner->y, s * p.localX, s * p.localY, owner->drawAngle) + p.jitterY;
}

void attachToOwnerSmoothed(EnemyPart& p) {
    if (p.age <= 1) {
        attachToOwner(p);
        return;
    }
    const double oldX = p.x;
    const double oldY = p.y;
    attachToOwner(p);
    // Moves halfway: with a target that stays at x 30, a part at 10 goes to 20, then 25, so it
    // lags behind a moving owner.
    p.x = oldX + (p.x - oldX) / 2.0;
    p.y = oldY + (p.y - oldY) / 2.0;
}

void attachToParentPart(EnemyPart& p) {
    const EnemyPart* parent = parentPartOf(p);
    const Enemy* owner = partOwner(p);
    // While the parent is still spawning (state below 2), the part is not moved this frame.
    if (parent == nullptr || owner == nullptr || parent->state < 2) return;
    p.attached = 1;
    const double s = owner->scalePercent / 100.0;
    const double mirror = parent->flip ? -1.0 : 1.0;
    p.x = offsetX(parent->x, s * mirror * p.localX, s * p.localY, parent->drawAngle);
    p.y = offsetY(parent->y, s * mirror * p.localX, s * p.localY, parent->drawAngle);
    p.jitterX = parent->jitterX;
    p.jitterY = parent->jitterY;
    p.shakeTimer = parent->shakeTimer;
}

void applyRecoil(EnemyPart& p) {
    p.x -= offsetX(0.0, p.recoil, 0.0, p.direction);
    p.y -= offsetY(0.0, p.recoil, 0.0, p.direction);
}

void setPartHitPoints(int32_t rank, EnemyPart& p, int32_t base) {
    setHitPointsFromBase(rank, base, p.hitPoints, p.maxHitPoints, p.scoreValue);
}

void damagePart(EnemyPart& p, int32_t amount) {
    if (p.state != 2 || amount <= 0) return;
    takeHit(p, amount);
}

void passStateToOwner(EnemyPart& p) {
    Enemy* owner = partOwner(p);
    if (owner != nullptr && owner->state < 3) owner->state = p.state;
}

bool partFireReady(int32_t mix, EnemyPart& p, int32_t intervalBase, int32_t phaseBase,
                   int32_t rank) {
    const int32_t interval = fireInterval(intervalBase, mix, rank);
    if (p.fireCooldown > 0) {
        // A running cool-down only shrinks to the interval, so a shorter interval takes effect at
        // once.
        if (p.fireCooldown > interval) p.fireCooldown = static_cast<int16_t>(interval);
        return false;
    }
    // Fires when the timer's position in the interval matches the phase, e.g. interval 30 with
    // phase 5 fires at timer 5, 35, 65. The cool-down of interval - 1 blocks a second shot inside
    // the same window.
    if (interval <= 0 || p.fireTimer % interval != fireInterval(phaseBase, mix, rank))
        return false;
    p.fireCooldown = static_cast<int16_t>(interval - 1);
    return true;
}
