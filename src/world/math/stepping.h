// Moving a value toward a target by a fixed step without overshooting it.
#pragma once

#include <cstdint>

// The step's sign is chosen toward the target (kept as given when already there); a result
// that would reach or pass the target is the target.
double approach(double current, double step, double target);
int16_t approachShort(int16_t step, int16_t current, int16_t target);
int32_t approachInt(int32_t step, int32_t current, int32_t target);
