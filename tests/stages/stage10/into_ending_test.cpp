// In a new game the final boss's last form falling ends stage 10 and the ending follows.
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
constexpr int32_t kBaseCode = 184;  // layer 4, kind 24

class Stage10IntoEndingTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        writeBlankStageMaps();
        std::filesystem::create_directories("data/end");
        writeTextFile(kStaffTextPath, "KORVANTH\n");
    }
};

// Each form is broken as soon as it is in place; the last one's fall is the stage's end.
void breakFormsInPlace() {
    for (Enemy& e : enemies) {
        const bool form = e.kind == 24 || e.kind == 26 || e.kind == 30;
        if (form && e.state == kStateActive && e.hitClass != 0) e.state = kStateDestroyed;
    }
}

TEST_F(Stage10IntoEndingTest, TheLastFormsFallLeadsIntoTheEnding) {
    bool jumped = false;
    bool spawned = false;
    int formsSeen = 0;
    bool reachedEnding = false;
    everyFrame = [&](int) {
        GameProgress& play = game.play;
        if (play.stage == 1 && !jumped && game.scene.sceneFrame == 5) {
            jumped = true;  // the first nine stages, cleared at once
            play.stage = 9;
            play.stageClearCounter = 100000;
        } else if (play.stage == 10 && !spawned && game.scene.sceneFrame == 20) {
            spawned = true;
            game.enemyTables.stageTargetsRemaining = 1;  // the map's target marker
            EnemySpawnBlock block{};
            block.kindCode = kBaseCode;
            ASSERT_NE(spawnEnemyAt(block, 0), nullptr);
        } else if (play.stage == 10 && spawned) {
            for (const Enemy& e : enemies)
                formsSeen |= e.state != 0 && e.kind == 30 ? 4 : e.state != 0 && e.kind == 26 ? 2 : 0;
            breakFormsInPlace();
        } else if (play.stage == 11) {
            reachedEnding = true;
            headlessCloseWindow();
        }
    };
    runWithTaps({kSkipLogoAndIntro, confirm(kKeyReturn), confirm(kKeyReturn)},
                [] { return runProgram(); }, 6000);
    ASSERT_TRUE(spawned);
    EXPECT_EQ(formsSeen, 6);  // the core and the last form both came
    EXPECT_TRUE(reachedEnding);
}

}  // namespace
