#include "world/math/angles.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr double kDrawRadiansPerUnit = 0.006135;            // a hair under 2 pi / 1024, as drawn
constexpr double kUnitsPerRadianHalf = 162.97466172610046;  // 512 / pi as stored

// Distance between two angles around the circle, 0..512.
double foldedDistance(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 1024.0);
    if (d > 512.0) d = 1024.0 - d;
    return d;
}
}  // namespace

int16_t wrapAngle(int16_t angle) {
    return static_cast<int16_t>(angle & 1023);
}

double wrapAngleF(double angle) {
    if (angle >= 0.0 && angle < 1024.0) return angle;
    // An infinite or undefined angle has no place on the circle; 0 keeps what turns by it sane.
    if (!std::isfinite(angle)) return 0.0;
    // fmod gives the same value as stepping by whole turns (those steps are exact), but
    // cannot spin forever on a huge input. Adding 0.0 turns -0 into +0, as the stepping would.
    double r = std::fmod(angle, 1024.0);
    if (r < 0.0) r += 1024.0;
    // A tiny negative remainder rounds up to a whole turn, which is 0.
    return r < 1024.0 ? r + 0.0 : 0.0;
}

double angleToRadians(int16_t angle) {
    return wrapAngle(angle) * kDrawRadiansPerUnit;
}

int16_t angleDelta(int16_t a, int16_t b) {
    const int wa = wrapAngle(a);
    const int wb = wrapAngle(b);
    const int d = wa - wb;
    if (std::abs(d) <= 512) return static_cast<int16_t>(d);
    return static_cast<int16_t>(wa < wb ? d + 1024 : d - 1024);
}

double angleDeltaF(double a, double b) {
    const double d = wrapAngleF(a) - wrapAngleF(b);
    if (std::fabs(d) > 512.0) return d < 0.0 ? d + 1024.0 : d - 1024.0;
    return d;
}

int16_t aimAngle(double fromX, double fromY, double toX, double toY) {
    double dx = toX - fromX;
    if (dx == 0.0) dx = 0.0001;
    const double dy = toY - fromY;
    int a = static_cast<int>(std::atan(dy / dx) * kUnitsPerRadianHalf);
    if (dx < 0.0) {
        a += 512;
    } else if (dy < 0.0) {
        a += 1024;
    }
    a %= 1024;
    if (a < 0) a += 1024;
    return static_cast<int16_t>(a);
}

double turnToward(double target, double current, double maxStep) {
    if (maxStep == 0.0) return current;
    const double step = std::fabs(maxStep);
    const double c = wrapAngleF(current);
    const double d = angleDeltaF(wrapAngleF(target), c);
    if (step >= std::fabs(d)) return wrapAngleF(c + d);
    if (d < 0.0) return wrapAngleF(c - step);
    return wrapAngleF(c + step);
}

double clampAngleToArc(double angle, int16_t base, int16_t lowOffset, int16_t highOffset) {
    const int low = wrapAngle(static_cast<int16_t>(base + lowOffset));
    int high = wrapAngle(static_cast<int16_t>(base + highOffset));
    if (high < low) high += 1024;  // the arc crosses 0
    const bool inside =
        (low <= angle && angle <= high) || (low <= angle + 1024.0 && angle + 1024.0 <= high);
    if (inside) return angle;
    if (foldedDistance(angle, high) <= foldedDistance(angle, low)) return high & 1023;
    return low;
}

void turnByDistanceRate(double distance, double rate, double& angle) {
    if (rate == 0.0) return;
    const double step = std::fabs(rate) / 3.0 * 9.0 * (20.0 / distance) + 1.0;
    // A distance of 0 (or one so small the step overflows) gives no step a turn can take.
    if (!std::isfinite(step)) return;
    angle = wrapAngleF(rate > 0.0 ? angle + step : angle - step);
}
