#include "world/math/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
struct AimCase {
    const char* name;
    double dx, dy;
    int16_t expected;
};
}  // namespace

// The product is truncated with a factor a hair under 512/pi, so the diagonals and the
// vertical directions land one unit short of the exact quarter values.
TEST(AimAngle, EightDirectionsAndDegenerateCases) {
    const AimCase cases[] = {
        {"same point", 0, 0, 0},     {"right", 50, 0, 0},
        {"below", 0, 50, 255},       {"above", 0, -50, 769},
        {"left", -50, 0, 512},       {"down-right", 40, 40, 127},
        {"down-left", -40, 40, 385}, {"up-left", -40, -40, 639},
        {"up-right", 40, -40, 897},  {"almost right, a hair up", 100, -0.001, 0},
    };
    for (const AimCase& c : cases) {
        EXPECT_EQ(aimAngle(10.0, -20.0, 10.0 + c.dx, -20.0 + c.dy), c.expected) << c.name;
    }
}

TEST(AngleWrap, IntegerAndRealWraps) {
    EXPECT_EQ(wrapAngle(-1), 1023);
    EXPECT_EQ(wrapAngle(1024), 0);
    EXPECT_EQ(wrapAngle(-32768), 0);
    EXPECT_EQ(wrapAngle(700), 700);

    EXPECT_DOUBLE_EQ(wrapAngleF(-1.5), 1022.5);
    EXPECT_DOUBLE_EQ(wrapAngleF(2048.25), 0.25);
    EXPECT_FALSE(std::signbit(wrapAngleF(-1024.0)));  // a whole turn back is +0, not -0
    EXPECT_DOUBLE_EQ(wrapAngleF(-1e-20), 0.0);        // rounds up to a whole turn, which is 0

    // Values from long runs or broken arithmetic still land on the circle (and a huge one
    // must not spin forever).
    const double hostile[] = {-1e-20,
                              -1e-300,
                              -std::numeric_limits<double>::denorm_min(),
                              -1024.0 * (1 + 1e-16),
                              1e300,
                              -1e300,
                              1023.9999999999999,
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (double a : hostile) {
        const double w = wrapAngleF(a);
        EXPECT_TRUE(w >= 0.0 && w < 1024.0) << a << " gave " << w;
    }

    EXPECT_DOUBLE_EQ(angleToRadians(-768), 256 * 0.006135);
}

TEST(AngleDelta, ShortestSignedTurn) {
    EXPECT_EQ(angleDelta(0, 1000), 24);
    EXPECT_EQ(angleDelta(1000, 0), -24);
    EXPECT_EQ(angleDelta(0, 512), -512);
    EXPECT_EQ(angleDelta(512, 0), 512);
    EXPECT_EQ(angleDelta(-1, 1), -2);

    EXPECT_DOUBLE_EQ(angleDeltaF(0.0, 1000.5), 23.5);
    EXPECT_DOUBLE_EQ(angleDeltaF(0.0, 512.0), -512.0);
    EXPECT_DOUBLE_EQ(angleDeltaF(512.0, 0.0), 512.0);
    EXPECT_DOUBLE_EQ(angleDeltaF(-10.0, 10.0), -20.0);
}

TEST(TurnToward, StepsAcrossZeroAndStopsAtTarget) {
    EXPECT_DOUBLE_EQ(turnToward(10, 1000, 16), 1016);  // 34 units away, turns through 0
    EXPECT_DOUBLE_EQ(turnToward(10, 1000, 40), 10);
    EXPECT_DOUBLE_EQ(turnToward(10, 1000, -16), 1016);  // the step's sign does not matter
    EXPECT_DOUBLE_EQ(turnToward(500, 520, 4), 516);
    EXPECT_DOUBLE_EQ(turnToward(10, 1500, 0), 1500);  // no step: not even wrapped
}

TEST(ClampAngleToArc, InsideKeptOutsideMovedToNearerEnd) {
    // Arc 384..640 (base 512, offsets 896 and 128).
    EXPECT_DOUBLE_EQ(clampAngleToArc(500.5, 512, 896, 128), 500.5);
    EXPECT_DOUBLE_EQ(clampAngleToArc(700, 512, 896, 128), 640);
    EXPECT_DOUBLE_EQ(clampAngleToArc(300, 512, 896, 128), 384);
    // Arc 896..128 crossing 0.
    EXPECT_DOUBLE_EQ(clampAngleToArc(10, 0, 896, 128), 10);
    EXPECT_DOUBLE_EQ(clampAngleToArc(1000, 0, 896, 128), 1000);
    EXPECT_DOUBLE_EQ(clampAngleToArc(300, 0, 896, 128), 128);
    EXPECT_DOUBLE_EQ(clampAngleToArc(800, 0, 896, 128), 896);
    EXPECT_DOUBLE_EQ(clampAngleToArc(512, 0, 896, 128), 128);  // a tie goes to the high end
}

TEST(TurnByDistanceRate, StepSignFollowsRate) {
    double angle = 1020;
    turnByDistanceRate(20, 3, angle);  // 3 / 3 x 9 x 1 + 1 = 10
    EXPECT_DOUBLE_EQ(angle, 6);
    turnByDistanceRate(20, -3, angle);
    EXPECT_DOUBLE_EQ(angle, 1020);
    turnByDistanceRate(20, 0, angle);
    EXPECT_DOUBLE_EQ(angle, 1020);
    for (double distance : {0.0, -0.0, 1e-320}) {  // no step size: the angle stays
        turnByDistanceRate(distance, 3, angle);
        EXPECT_DOUBLE_EQ(angle, 1020) << distance;
    }
}
