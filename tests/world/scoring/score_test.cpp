/*
 * Tests the score and rank rules: addScore's extend per million and its score cap, the rank clock
 * driven by the scene frame, and raiseRank's ceiling. Each extend case starts from freshGame,
 * makes a first addition with extends allowed, clears the extend sound's request and cooldown,
 * then makes the second addition and checks lives, shown lives, the extend counter and whether the
 * extend sound was requested.
 */
#include "world/scoring/score.h"

#include "score_fixture.h"
#include "world/scoring/rank.h"
#include "world/scoring/sound_slots.h"

namespace {

// lives and extendCounter are the values expected after both additions.
struct ExtendCase {
    int32_t before;  // added first, with extends
    int32_t amount;
    bool allowExtend;
    int16_t lives;
    int32_t extendCounter;
};

}  // namespace

TEST_F(ScoreTest, EachMillionGivesOneExtendAtMostOncePerAddition) {
    const ExtendCase cases[] = {
        {0, 999999, true, 3, 999999},     // one short
        {999999, 1, true, 4, 0},          // exactly the million
        {0, 2500000, true, 4, 500000},    // two millions at once: one life
        {999999, 1, false, 3, 0},         // the million passes without a life
        {2500000, 1, true, 4, 500001},    // and the millions passed give no life later
        {0, INT32_MAX, true, 4, 483647},  // the counter stays below a million
    };
    for (const ExtendCase& c : cases) {
        freshGame();
        addScore(c.before, true);
        // The first addition may have requested the extend sound itself; clearing the request and
        // cooldown makes the final check see only the second addition.
        game.sound.sePlayRequest[kExtendSound] = 0;
        game.sound.seCooldown[kExtendSound] = 0;
        const int16_t livesBefore = game.play.values.livesStock;
        addScore(c.amount, c.allowExtend);
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(game.play.values.livesStock, c.lives);
        EXPECT_EQ(game.play.livesShown, c.lives);
        EXPECT_EQ(game.play.values.extendCounter, c.extendCounter);
        EXPECT_EQ(game.sound.sePlayRequest[kExtendSound], c.lives > livesBefore ? 1 : 0);
    }
}

TEST_F(ScoreTest, TheScoreStopsAtTheCap) {
    addScore(99999000, false);
    addScore(5000, false);
    EXPECT_EQ(game.play.values.score, kScoreCap);
    addScore(60000000, false);
    EXPECT_EQ(game.play.values.score, kScoreCap);
    addScore(INT32_MAX, false);
    EXPECT_EQ(game.play.values.score, kScoreCap);
}

TEST_F(ScoreTest, TheRankClockTicksEvery250FramesUpToItsMaximum) {
    struct Case {
        int32_t sceneFrame;
        int16_t rank;
        int16_t expected;
    };
    // 250 and 500 are multiples of 250 and tick; 251 does not; 999 reaches 1000 and 1000 stays
    // there.
    const Case cases[] = {{250, 0, 1}, {251, 0, 0}, {500, 999, 1000}, {750, 1000, 1000}};
    for (const Case& c : cases) {
        game.scene.sceneFrame = c.sceneFrame;
        game.play.values.rank = c.rank;
        updateRankClock();
        EXPECT_EQ(game.play.values.rank, c.expected) << c.sceneFrame;
    }
}

TEST_F(ScoreTest, RaisingTheRankStopsAtItsMaximum) {
    game.play.values.rank = 980;
    raiseRank(45);
    EXPECT_EQ(game.play.values.rank, kRankMax);
}
