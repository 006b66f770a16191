// Whole-program runs through the menus: a game saved from the pause and taken up again from
// the title, the automatic save between two stages, and the attract demo.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "input/buttons.h"
#include "menus/menu_scene_fixture.h"
#include "persist/save_slots.h"
#include "shell/program.h"
#include "world/map/map_files.h"

namespace {

// Enter skips the logo; the title's opening animation has ended well within the wait.
constexpr Tap kSkipLogoAndIntro = {kKeyReturn, 160};
constexpr int kSavedDialogFrames = 70;

}  // namespace

class GameFlowTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        writeBlankStageMaps();
    }
};

TEST_F(GameFlowTest, AGameSavedFromThePauseIsTakenUpAgainFromTheTitle) {
    GameValues saved;
    saved.score = 4321;
    saved.bombs = 6;
    saved.weaponLevel[1] = 3;
    bool loadedGameChecked = false;
    int stageEntries = 0;
    everyFrame = [&](int) {
        const bool stageFrame = game.play.stage >= 1 && !game.scene.paused;
        if (stageFrame && game.scene.sceneFrame == 1) {
            ++stageEntries;
            // The first game was entered with these values; the loaded one must come back so.
            if (stageEntries == 1) game.play.stageStartSnapshot = saved;
            if (stageEntries == 2) {
                loadedGameChecked = true;
                EXPECT_EQ(game.play.stage, 1);
                EXPECT_TRUE(game.play.values == saved);
                EXPECT_EQ(game.play.playMode, 3);
            }
        }
    };
    const std::vector<Tap> taps = {
        kSkipLogoAndIntro,
        confirm(kKeyReturn),
        confirm(kKeyReturn),  // NEW GAME, NORMAL
        move(kKeyEscape),     // pause
        move(kKeyDown),
        move(kKeyDown),
        confirm(kKeyReturn),               // SAVE
        {kKeyReturn, kSavedDialogFrames},  // slot 1
        move(kKeyDown),
        move(kKeyDown),
        confirm(kKeyReturn),  // QUIT
        move(kKeyDown),
        confirm(kKeyReturn),  // CONTINUE
        move(kKeyDown),
        confirm(kKeyReturn),  // slot 1
    };
    EXPECT_EQ(runWithTaps(taps, [] { return runProgram(); }), 0);
    EXPECT_TRUE(loadedGameChecked);
    SaveSlotRecord record{};
    ASSERT_EQ(readSaveSlotRecord(1, record), SlotRead::kValid);
    EXPECT_TRUE(record.values == saved);
}

TEST_F(GameFlowTest, ClearingAStageWritesTheAutomaticSlotWithTheNextStage) {
    bool cleared = false;
    everyFrame = [&](int) {
        if (game.play.stage == 1 && !cleared && game.scene.sceneFrame == 5) {
            cleared = true;
            game.play.values.score = 98765;
            game.play.stageClearCounter = 100000;
        }
    };
    runWithTaps({kSkipLogoAndIntro, confirm(kKeyReturn), confirm(kKeyReturn), {kKeyDown, 60}},
                [] { return runProgram(); });
    ASSERT_TRUE(cleared);
    SaveSlotRecord record{};
    ASSERT_EQ(readSaveSlotRecord(0, record), SlotRead::kValid);
    EXPECT_EQ(record.stage, 2);
    EXPECT_EQ(record.difficulty, 1);
    EXPECT_EQ(record.values.score, 98765);
    EXPECT_EQ(record.values.stageClearCount, 1);
}

TEST_F(GameFlowTest, TheAttractDemoStartsAfterTheIdleTimeAndEndsWithItsRecord) {
    constexpr int kDemoFrames = 120;
    std::filesystem::create_directories("data_noenc");
    std::string demo(1 + kDemoFrames, '\x10');  // SHOT held throughout
    demo[0] = 2;
    writeTextFile("data_noenc/mihon.rpy", demo);
    int demoFrames = 0;
    bool backAtTitle = false;
    everyFrame = [&](int) {
        if (game.play.playMode == 2 && game.play.stage >= 1) {
            ++demoFrames;
            EXPECT_EQ(game.play.difficulty, 2);
        } else if (demoFrames > 0 && game.play.stage == 0) {
            backAtTitle = true;
        }
    };
    runWithTaps({{kKeyReturn, 3000}}, [] { return runProgram(); });
    EXPECT_TRUE(backAtTitle);
    // The loading frame, then one frame per recorded byte.
    EXPECT_NEAR(demoFrames, kDemoFrames, 2);
}
