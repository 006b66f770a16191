#include "world/math/stepping.h"

namespace {
// Wide holds the step's magnitude and the sum without overflow, so a huge step stops on the
// target instead of wrapping past it.
template <typename T, typename Wide>
T approachToward(T current, T step, T target) {
    Wide s = step;
    if (current < target && s < 0) s = -s;
    if (current > target && s > 0) s = -s;
    const Wide next = static_cast<Wide>(current) + s;
    if ((s > 0 && next >= target) || (s < 0 && next <= target)) return target;
    return static_cast<T>(next);
}
}  // namespace

double approach(double current, double step, double target) {
    return approachToward<double, double>(current, step, target);
}

int16_t approachShort(int16_t step, int16_t current, int16_t target) {
    return approachToward<int16_t, int32_t>(current, step, target);
}

int32_t approachInt(int32_t step, int32_t current, int32_t target) {
    return approachToward<int32_t, int64_t>(current, step, target);
}
