#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "score_fixture.h"
#include "world/scoring/balance_formulas.h"

namespace {

void playAt(int16_t difficulty, int16_t stage) {
    game.play.difficulty = difficulty;
    game.play.stage = stage;
}

}  // namespace

TEST_F(ScoreTest, BalanceValuesBlendTowardTheNextDifficultyByStage) {
    struct Case {
        int16_t difficulty, stage;
        int index;
        int32_t expected;
    };
    const Case cases[] = {
        {0, 3, 0, 2032},  // (5 x 1700 + 95 x 2050) / 100
        {0, 4, 0, 2015},  // (1700 + 9 x 2050) x 10 / 100
        {2, 10, 4, 910},  // (40 x 1000 + 60 x 850) / 100
        {1, 6, 5, 820},   // (80 x 800 + 20 x 900) / 100
        {1, 1, 0, 1700}, {1, 11, 0, 1700},
        {3, 7, 0, 1000}, {9, 1, 0, 1000},  // a damaged difficulty stays inside the table
    };
    for (const Case& c : cases) {
        playAt(c.difficulty, c.stage);
        EXPECT_EQ(balanceValue(c.index), c.expected)
            << "difficulty " << c.difficulty << " stage " << c.stage << " index " << c.index;
    }
}

TEST_F(ScoreTest, FireIntervalsFollowMixAndRankAndNeverFallBelowTwo) {
    struct Case {
        int16_t difficulty;
        int32_t base, mix, rank, expected;
    };
    const Case cases[] = {
        {3, 100, 0, 0, 200},     // twice the base at rank 0
        {3, 100, 0, 1000, 175},  // 1.75 times at the top rank
        {0, 100, 0, 0, 409},     // EASY mix 0: divisor 2050
        {0, 100, 50, 0, 356},    // halfway: divisor 1787
        {0, 100, 150, 0, 304},   // large enemy: divisor 1525
        {0, 100, 2000, 0, 200},  // boss: the interval divisor, set to 1000 below
        {3, 0, 0, 0, 0},         // no base, no fire
        {3, 1, 0, 1000, 2},      // the floor
    };
    balanceTable[0][3] = 1000;
    for (const Case& c : cases) {
        playAt(c.difficulty, 1);
        EXPECT_EQ(fireInterval(c.base, c.mix, c.rank), c.expected)
            << "base " << c.base << " mix " << c.mix << " rank " << c.rank;
    }
}

TEST_F(ScoreTest, RatesAndBulletSpeedsGrowWithTheRank) {
    playAt(3, 1);
    EXPECT_DOUBLE_EQ(fireRate(2.0, 0, 0), 3.5);
    EXPECT_DOUBLE_EQ(fireRate(2.0, 0, 1000), 4.0);
    EXPECT_DOUBLE_EQ(fireRate(0.0, 0, 1000), 0.0);
    EXPECT_DOUBLE_EQ(bulletSpeed(8.5, 0, 0), 10.0);
    EXPECT_DOUBLE_EQ(bulletSpeed(8.5, 0, 600), 11.0);
    playAt(0, 1);
    EXPECT_DOUBLE_EQ(bulletSpeed(8.5, 100, 0), 7.0);
    EXPECT_DOUBLE_EQ(bulletSpeed(8.5, 0, 0), 5.5);
}

TEST_F(ScoreTest, HitPointsGrowWithRankAndWeaponLevels) {
    struct Case {
        int32_t base, rank;
        int16_t left, right;
        int32_t expected;
    };
    const Case cases[] = {
        {1, 1000, 5, 5, 1},
        {100, 0, 0, 0, 5000},
        {100, 1000, 5, 5, 12400},  // b 125, s 62
        {96, 500, 2, 1, 7000},     // t 48, b 108, s 16
    };
    for (const Case& c : cases) {
        game.play.values.weaponLevel[0] = c.left;
        game.play.values.weaponLevel[1] = c.right;
        EXPECT_EQ(scaleHitPoints(c.base, c.rank), c.expected) << c.base << " " << c.rank;
    }
}

// Balance values at the bounds the file loader keeps them in: no formula may overflow (the
// sanitizer build stops on it) and the results stay what the arithmetic says.
TEST_F(ScoreTest, TheFormulasHoldEveryValueTheBalanceFileMayGive) {
    for (const int32_t low : {kLowestBalanceValue, kHighestBalanceValue}) {
        for (int difficulty = 0; difficulty < kBalanceDifficulties; ++difficulty) {
            // Neighbouring difficulties at opposite bounds: the blends mix the extremes.
            const int32_t value = difficulty % 2 == 0 ? low : kHighestBalanceValue - low;
            std::fill(std::begin(balanceTable[difficulty]), std::end(balanceTable[difficulty]),
                      value);
        }
        for (int16_t difficulty = 0; difficulty < 4; ++difficulty) {
            for (int16_t stage = 0; stage <= 11; ++stage) {
                playAt(difficulty, stage);
                for (int32_t mix : {0, 50, 100, 101, 2000}) {
                    for (int32_t rank : {0, 1000}) {
                        EXPECT_GE(fireInterval(1000, mix, rank), 2);
                        EXPECT_TRUE(std::isfinite(fireRate(6.2, mix, rank)));
                        EXPECT_GE(bulletSpeed(8.5, mix, rank), 0.0);
                    }
                }
            }
        }
    }
    std::fill(std::begin(balanceTable[3]), std::end(balanceTable[3]), kHighestBalanceValue);
    playAt(3, 1);  // INSANE at the upper bound everywhere, unblended
    EXPECT_EQ(fireInterval(240, 50, 0), 48000);
    EXPECT_DOUBLE_EQ(bulletSpeed(8.5, 50, 0), 1000.0);
}
