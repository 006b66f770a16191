#include "world/math/segments.h"

#include <gtest/gtest.h>

TEST(SegmentCircleHit, NearestPointWithinRadius) {
    EXPECT_TRUE(segmentCircleHit(0, 0, 10, 0, 5, 3, 3));  // exactly on the radius
    EXPECT_FALSE(segmentCircleHit(0, 0, 10, 0, 5, 3, 2.9));
    EXPECT_TRUE(segmentCircleHit(0, 0, 10, 0, 13, 0, 3));  // beyond the end: nearest is B
    EXPECT_FALSE(segmentCircleHit(0, 0, 10, 0, 13.1, 0, 3));
    EXPECT_FALSE(segmentCircleHit(0, 0, 10, 0, -3.1, 0, 3));
    // A segment of zero length is its point, not a division by zero.
    EXPECT_TRUE(segmentCircleHit(2, 2, 2, 2, 3, 2, 1));
    EXPECT_FALSE(segmentCircleHit(2, 2, 2, 2, 4, 2, 1));
}

TEST(SweepCircleHit, HitMovesStartToContactPoint) {
    double sx = 0, sy = 0;
    EXPECT_TRUE(sweepCircleHit(10, 0, 5, 2, 3, sx, sy));
    EXPECT_DOUBLE_EQ(sx, 5);
    EXPECT_DOUBLE_EQ(sy, 0);

    sx = 0;
    sy = 0;
    EXPECT_FALSE(sweepCircleHit(10, 0, 5, 4, 3, sx, sy));
    EXPECT_EQ(sx, 0);  // a miss leaves the start alone
    EXPECT_EQ(sy, 0);
}
