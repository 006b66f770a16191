// Where a homing beam's lock points: the position of a locked target while it can still be hit.
#pragma once

#include <cstdint>

// targetKind 0 enemy, 1 enemy part, 2 missile. False when the target is gone, off screen or in
// a state that cannot be hit, which releases the lock.
bool homingLockPoint(int16_t targetKind, int16_t targetIndex, double& x, double& y);
