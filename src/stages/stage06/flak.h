// The flak shell the stage's guns share.
#pragma once

#include <cstdint>

constexpr int32_t kFlakShellKind = 16;

// A flak shell from (x, y) along the angle, fused to burst a little short of `distance`.
void fireFlakShell(double x, double y, double angle, double speed, double distance);
