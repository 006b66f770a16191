// The game-over and game-end screens: what each kind of game is offered, the first frames
// that ignore a confirm, saving the replay once, CONTINUE and the ways back to the title.
#include <gtest/gtest.h>

#include <filesystem>

#include "input/buttons.h"
#include "menus/menu_scene_fixture.h"
#include "menus/menus.h"

namespace {

int replayFiles() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("replay"))
        count += entry.is_regular_file();
    return count;
}

}  // namespace

class GameOverScreenTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        game.play.stage = 4;
        game.play.difficulty = 1;
        game.play.values.score = 5000;
    }
};

TEST_F(GameOverScreenTest, AnImmediateConfirmChoosesTheFirstItemOfferedToEachKindOfGame) {
    struct Case {
        const char* name;
        bool gameEnd;
        int16_t playMode;
        int replaysSaved;
        bool endsByItself;  // SAVE REPLAY keeps the screen open
        int32_t endReason;  // 3 after CONTINUE
    };
    const Case cases[] = {
        {"recorded game over: SAVE REPLAY", false, 0, 1, false, 0},
        {"unrecorded game over: CONTINUE", false, 3, 0, true, 3},
        {"replay game over: QUIT", false, 1, 0, true, 0},
        {"recorded game end: SAVE REPLAY", true, 0, 1, false, 0},
        {"replay game end: EXIT", true, 1, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        game.play.playMode = c.playMode;
        const int replaysBefore = replayFiles();
        // The confirm pressed in the first 16 frames is ignored; the one after is taken.
        const std::vector<Tap> taps = {{kKeyReturn, 20}, confirm(kKeyReturn)};
        runWithTaps(taps, [&] { return runGameOverScreen(c.gameEnd); });
        EXPECT_EQ(replayFiles() - replaysBefore, c.replaysSaved);
        EXPECT_EQ(!closedByDriver, c.endsByItself);
        EXPECT_EQ(game.scene.endReason, c.endReason);
        EXPECT_EQ(game.play.continueUsed, c.endReason == 3 ? 1 : 0);
    }
}

TEST_F(GameOverScreenTest, AReplayIsSavedOnceThenTheCursorSitsOnContinue) {
    game.play.playMode = 0;
    const std::vector<Tap> taps = {
        {kKeyZ, 20}, confirm(kKeyReturn), move(kKeyUp), confirm(kKeyReturn)};
    const uint8_t result = runWithTaps(taps, [] { return runGameOverScreen(false); });
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(closedByDriver);
    EXPECT_EQ(replayFiles(), 1);
    // Up from CONTINUE wraps past the used SAVE REPLAY to QUIT.
    EXPECT_EQ(game.play.stage, 0);
    EXPECT_EQ(game.scene.endReason, 0);
    EXPECT_TRUE(std::filesystem::exists("replay/NORMAL-000005000pts.rpy"));
}

TEST_F(GameOverScreenTest, ARecordedGameRaisesItsHighScoreAndEscapeReturnsAtOnce) {
    game.play.playMode = 0;
    game.records.hiScore[1] = 4000;
    runWithTaps({move(kKeyEscape)}, [] { return runGameOverScreen(false); });
    EXPECT_FALSE(closedByDriver);
    EXPECT_EQ(game.play.stage, 0);
    EXPECT_EQ(game.records.hiScore[1], 5000);
    EXPECT_EQ(readTextFile("Option/score1.dat"), "5000\r\n");
}
