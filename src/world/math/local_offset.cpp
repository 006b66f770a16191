#include "world/math/local_offset.h"

#include "world/math/trig_tables.h"

namespace {
// Both offsets come from the cosine table: sin(a) = cos(a - 256) and -sin(a) = cos(a + 256).
double cosineAt(int angle) {
    return cosTable[angle & (kAngleUnits - 1)];
}

// A zero local coordinate contributes nothing, not even a signed zero.
double addTerms(double origin, double localX, double cosX, double localY, double cosY) {
    double result = origin;
    if (localX != 0.0) result += localX * cosX;
    if (localY != 0.0) result += localY * cosY;
    return result;
}
}  // namespace

double offsetX(double originX, double localX, double localY, double angle) {
    const int a = static_cast<int>(angle);
    return addTerms(originX, localX, cosineAt(a), localY, cosineAt(a + 256));
}

double offsetY(double originY, double localX, double localY, double angle) {
    const int a = static_cast<int>(angle);
    return addTerms(originY, localX, cosineAt(a - 256), localY, cosineAt(a));
}
