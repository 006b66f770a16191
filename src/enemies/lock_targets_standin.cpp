// Stand-in until the enemy, part and missile tables are built: no lock is ever valid.
#include "enemies/lock_targets.h"

bool homingLockPoint(int16_t, int16_t, double&, double&) {
    return false;
}
