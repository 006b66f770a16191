#include "world/scoring/result_tally.h"

#include "score_fixture.h"

namespace {

struct TallyCase {
    int16_t stage;
    int16_t smallMedals, largeMedals, lives;
    int32_t extendCounter;
    int32_t scoreAt119, scoreAt199, scoreAtEnd;
    int16_t livesAtEnd;
};

// Runs the tally's frames first..last, drawing each counter twice as a paused frame would.
void runTally(int32_t first, int32_t last) {
    for (int32_t counter = first; counter <= last; ++counter) {
        game.play.stageClearCounter = counter;
        drawResultTally();
        drawResultTally();
    }
}

}  // namespace

TEST_F(ScoreTest, TheTallyPaysMedalsAndOnTheLastStageTheLivesOnce) {
    const TallyCase cases[] = {
        {3, 2, 1, 3, 0, 0, 10000, 60000, 3},
        {3, 0, 1, 2, 990000, 0, 0, 50000, 3},       // the large medals extend
        {10, 1, 0, 3, 998000, 0, 5000, 205000, 3},  // no extend on the last stage
        {10, 0, 0, 1, 0, 0, 0, 0, 1},               // the current ship is not paid
        {11, 4, 4, 3, 0, 0, 0, 0, 3},               // the ending has no tally
    };
    for (const TallyCase& c : cases) {
        SCOPED_TRACE(c.stage);
        freshGame();
        game.play.stage = c.stage;
        game.play.smallBonusCount = c.smallMedals;
        game.play.largeBonusCount = c.largeMedals;
        game.play.values.livesStock = c.lives;
        game.play.values.extendCounter = c.extendCounter;
        runTally(1, 119);
        EXPECT_EQ(game.play.values.score, c.scoreAt119);
        // Medals taken after the first frame do not count.
        game.play.smallBonusCount += 5;
        runTally(120, 199);
        EXPECT_EQ(game.play.values.score, c.scoreAt199);
        runTally(200, 600);
        EXPECT_EQ(game.play.values.score, c.scoreAtEnd);
        EXPECT_EQ(game.play.values.livesStock, c.livesAtEnd);
    }
}
