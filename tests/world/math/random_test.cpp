#include "world/math/random.h"

#include <gtest/gtest.h>

// Seed 1 must give the classic sequence: the demonstration replay was recorded with it.
TEST(Random, ClassicSequenceFromSeedOneAndCopyableState) {
    seedRandom(1);
    const int32_t expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int32_t value : expected)
        EXPECT_EQ(nextRandom(), value);

    const RandomState saved = randomState;
    const int32_t next = nextRandom();
    nextRandom();
    randomState = saved;
    EXPECT_EQ(nextRandom(), next);

    seedRandom(0xffffffffu);  // the state wraps modulo 2^32
    EXPECT_EQ(nextRandom(),
              static_cast<int32_t>(((0xffffffffu * 214013u + 2531011u) >> 16) & 0x7fff));
}
