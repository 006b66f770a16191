// The ending in the whole program: a game whose tenth stage loses its last target runs the
// stage end into the ending, the staff roll ends in the "GAME END" screen, and EXIT leads back
// to the title with the game's score kept as the high score.
#include <gtest/gtest.h>

#include <filesystem>

#include "enemies/enemy.h"
#include "enemies/enemy_spawn.h"
#include "menus/menu_scene_fixture.h"
#include "platform/keycodes.h"
#include "shell/game_globals.h"
#include "shell/program.h"
#include "stages/ending/staff_text.h"
#include "stages/stage_rules.h"
#include "world/map/map_files.h"

namespace {

constexpr Tap kSkipLogoAndIntro = {kKeyReturn, 160};
constexpr int32_t kStandInTargetCode = 80;  // layer 2, a kind without a routine
constexpr int32_t kStartScore = 7654321;
constexpr int kNormal = 1;

class EndingFlowTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        writeBlankStageMaps();
        std::filesystem::create_directories("data/end");
        writeTextFile(kStaffTextPath, "KORVANTH\n\nTHANK YOU FOR PLAYING\n");
    }
};

// The last target of stage 10 falls: a stand-in record that counts as a fallen target.
void dropTheLastTarget() {
    game.enemyTables.stageTargetsRemaining = 1;
    EnemySpawnBlock block{};
    block.kindCode = kStandInTargetCode;
    Enemy* target = spawnEnemyAt(block, 0);
    ASSERT_NE(target, nullptr);
    target->state = kStateFallenTarget;
    target->isStageTarget = 1;
}

TEST_F(EndingFlowTest, StageTensLastTargetLeadsThroughTheStaffRollToGameEndAndTheTitle) {
    bool jumped = false;
    bool targetDropped = false;
    int endingFrames = 0;
    int16_t staffLinesRead = 0;
    int gameEndFrames = 0;
    bool backAtTitle = false;
    int64_t finalScore = 0;  // with the stage-end bonuses of stage 10
    everyFrame = [&](int) {
        GameProgress& play = game.play;
        if (play.stage == 1 && !jumped && game.scene.sceneFrame == 5) {
            jumped = true;  // the first nine stages, cleared at once
            play.values.score = kStartScore;
            play.stage = 9;
            play.stageClearCounter = 100000;
        } else if (play.stage == 10 && !targetDropped && game.scene.sceneFrame == 20) {
            targetDropped = true;
            dropTheLastTarget();
        } else if (play.stage == 11 && game.scene.activeScene == kSceneStage) {
            ++endingFrames;
            staffLinesRead = std::max(staffLinesRead, game.stageShared.staffRoll.staffLineCount);
            if (endingFrames > 2) {
                EXPECT_EQ(game.ship.controlMode, 1) << "the ship flies on auto-pilot";
            }
        } else if (game.scene.activeScene == kSceneGameEnd) {
            // SAVE REPLAY is offered first: down to EXIT and confirm.
            ++gameEndFrames;
            finalScore = game.play.values.score;
            headlessSetKey(kKeyDown, gameEndFrames == 20);
            headlessSetKey(kKeyReturn, gameEndFrames == 24);
        } else if (gameEndFrames > 0 && game.scene.activeScene == kSceneTitle) {
            backAtTitle = true;
            headlessCloseWindow();
        }
    };
    runWithTaps({kSkipLogoAndIntro, confirm(kKeyReturn), confirm(kKeyReturn)},
                [] { return runProgram(); }, 8000);
    ASSERT_TRUE(targetDropped);
    EXPECT_GT(endingFrames, 1000) << "the fleet, the carrier and the roll take their time";
    EXPECT_EQ(staffLinesRead, 3);
    EXPECT_GT(gameEndFrames, 24);
    EXPECT_TRUE(backAtTitle);
    EXPECT_EQ(game.play.stage, 0);
    EXPECT_GE(finalScore, kStartScore);
    EXPECT_EQ(game.records.hiScore[kNormal], finalScore);
    EXPECT_EQ(readTextFile("Option/score1.dat").find(std::to_string(finalScore)), 0u);
}

}  // namespace
