// Stand-ins until the effect table is built: effects are dropped.
#include "world/effects.h"

int spawnEffect(int, double, double, int, double, double, int, int) {
    return -1;
}
void explodePlayer(double, double) {}
