#include <gtest/gtest.h>

#include <cmath>

#include "world/math/local_offset.h"
#include "world/math/trig_tables.h"

namespace {
class TrigTables : public ::testing::Test {
protected:
    void SetUp() override { buildTrigTables(); }
};
}  // namespace

TEST_F(TrigTables, ExactZerosAndValues) {
    EXPECT_EQ(sinTable[0], 0.0);
    EXPECT_EQ(sinTable[512], 0.0);
    EXPECT_EQ(cosTable[256], 0.0);
    EXPECT_EQ(cosTable[768], 0.0);
    EXPECT_EQ(cosTable[0], 1.0);
    EXPECT_NEAR(sinTable[256], 1.0, 1e-12);
    EXPECT_NEAR(sinTable[768], -1.0, 1e-12);
    EXPECT_NEAR(cosTable[128], std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(sinTable[1023], -0.0061358846491544753, 1e-12);
}

TEST_F(TrigTables, OffsetsTurnTheLocalFrame) {
    // A quarter turn: local +x becomes world +y, local +y becomes world -x, exactly.
    EXPECT_EQ(offsetX(10, 5, 0, 256), 10);
    EXPECT_EQ(offsetY(20, 5, 0, 256), 25);
    EXPECT_EQ(offsetX(10, 0, 3, 256), 7);
    EXPECT_EQ(offsetY(20, 0, 3, 256), 20);
    // The angle is truncated and taken modulo a turn: -768.9 reads as 256.
    EXPECT_EQ(offsetX(10, 0, 3, -768.9), 7);
    EXPECT_EQ(offsetY(20, 5, 0, 1280.7), 25);

    const double a = 100.0;
    EXPECT_NEAR(offsetX(1, 7, -4, a), 1 + 7 * cosTable[100] + 4 * sinTable[100], 1e-12);
    EXPECT_NEAR(offsetY(2, 7, -4, a), 2 + 7 * sinTable[100] - 4 * cosTable[100], 1e-12);
}
