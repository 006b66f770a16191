/*
 * Resolves a homing lock, given as a target kind and a slot, to the position of the locked target,
 * or reports that the lock no longer holds. homingLockPoint dispatches on the kind to a per-table
 * check, which bounds-checks the slot and tests that the target can still be hit before writing x
 * and y.
 */
#include "enemies/lock_targets.h"

#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "world/missiles/missiles.h"

namespace {

enum LockKind : int16_t { kLockEnemy = 0, kLockPart = 1, kLockMissile = 2 };

// An enemy holds a lock while it can be shot: active, drawn on screen this frame, hit by shots
// and at full size.
bool enemyLockPoint(int16_t slot, double& x, double& y) {
    if (slot < 0 || slot >= kEnemySlots) return false;
    const Enemy& e = enemies[slot];
    if (e.state != 2 || e.onScreen != 1 || e.hitClass < 2 || e.hitClass > 3 ||
        e.scalePercent != 100.0) {
        return false;
    }
    // x and y are written only on success, so a false return leaves the caller's values as they
    // were.
    x = e.x;
    y = e.y;
    return true;
}

bool partLockPoint(int16_t slot, double& x, double& y) {
    if (slot < 0 || slot >= kPartSlots) return false;
    const EnemyPart& p = enemyParts[slot];
    if (p.state != 2 || p.attached != 1 || p.onScreen != 1) return false;
    x = p.x;
    y = p.y;
    return true;
}

}  // namespace

bool homingLockPoint(int16_t targetKind, int16_t targetIndex, double& x, double& y) {
    switch (targetKind) {
        case kLockEnemy:
            return enemyLockPoint(targetIndex, x, y);
        case kLockPart:
            return partLockPoint(targetIndex, x, y);
        case kLockMissile:
            return missileLockPoint(targetIndex, x, y);
        default:
            return false;
    }
}
