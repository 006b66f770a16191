#include "world/math/stepping.h"

#include <gtest/gtest.h>

TEST(Approach, StepsTowardTargetWithoutPassingIt) {
    EXPECT_DOUBLE_EQ(approach(5, 2, 6), 6);   // would pass: stops on it
    EXPECT_DOUBLE_EQ(approach(6, 2, 6), 6);   // already there
    EXPECT_DOUBLE_EQ(approach(6, -2, 6), 6);  // already there, step kept negative
    EXPECT_DOUBLE_EQ(approach(10, 2, 6), 8);  // the step turns toward the target
    EXPECT_DOUBLE_EQ(approach(0, -2, 6), 2);
    EXPECT_DOUBLE_EQ(approach(3, 0, 6), 3);  // no step, no move
}

TEST(Approach, IntegerVariants) {
    EXPECT_EQ(approachShort(16, 40, 0), 24);  // step first, then current, then target
    EXPECT_EQ(approachShort(16, 10, 0), 0);
    EXPECT_EQ(approachShort(3, -5, -4), -4);
    EXPECT_EQ(approachInt(1, 3, 4), 4);
    EXPECT_EQ(approachInt(3, 10, 4), 7);
    EXPECT_EQ(approachInt(-2147483647 - 1, 0, 5), 5);  // a step too big to negate is safe
}
