/*
 * Fills the tables by adding the step 1024 times, so the angle carries accumulated rounding; the
 * four exact zeros are written afterwards.
 */
#include "world/math/trig_tables.h"

#include <cmath>

double sinTable[kAngleUnits];
double cosTable[kAngleUnits];

namespace {
constexpr double kRadiansPerUnit = 0.0061359231515425786;  // 2 pi / 1024
}

void buildTrigTables() {
    double radians = 0.0;
    for (int i = 0; i < kAngleUnits; ++i) {
        sinTable[i] = std::sin(radians);
        cosTable[i] = std::cos(radians);
        radians += kRadiansPerUnit;
    }
    sinTable[0] = 0.0;
    sinTable[512] = 0.0;
    cosTable[256] = 0.0;
    cosTable[768] = 0.0;
}
