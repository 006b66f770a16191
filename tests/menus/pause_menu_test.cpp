// The pause menu in whole-program runs: LOAD restarts at the loaded slot, RESET never throws a
// game away from a dialog, and a practice stage has nothing to save.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "input/buttons.h"
#include "menus/menu_scene_fixture.h"
#include "persist/save_slots.h"
#include "shell/program.h"
#include "world/map/map_files.h"

namespace {

constexpr Tap kSkipLogoAndIntro = {kKeyReturn, 160};
// NEW GAME on NORMAL, then the pause opens on the stage's first frames.
const std::vector<Tap> kIntoThePause = {kSkipLogoAndIntro, confirm(kKeyReturn), confirm(kKeyReturn),
                                        move(kKeyEscape)};

GameValues slotValues() {
    GameValues v;
    v.score = 250000;
    v.bombs = 8;
    v.weaponKind[1] = 2;
    v.weaponLevel[1] = 4;
    return v;
}

}  // namespace

class PauseMenuTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        writeBlankStageMaps();
    }
};

TEST_F(PauseMenuTest, EachCaseEndsInTheStateItMust) {
    struct Observed {
        int stageEntries = 0;  // first frames of a stage entry
        int16_t lastStage = 0;
        GameValues lastEntryValues;
        bool leftForTheTitle = false;
        uint8_t paused = 0;
        uint8_t practiceMode = 0;
    };
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::vector<Tap> taps;
        std::function<void(const Observed&)> check;
    };
    const Case cases[] = {
        {"LOAD restarts at the slot's stage with its values",
         [] {
             writeSlotFile(2, {2020, 1, 2, 3, 4, 1, 3, slotValues()});
         },
         kIntoThePause + std::vector<Tap>{move(kKeyDown), move(kKeyDown), move(kKeyDown),
                                          confirm(kKeyReturn), move(kKeyDown), move(kKeyDown),
                                          confirm(kKeyReturn)},
         [](const Observed& o) {
             EXPECT_EQ(o.stageEntries, 2);
             EXPECT_EQ(o.lastStage, 3);
             EXPECT_TRUE(o.lastEntryValues == slotValues());
         }},
        // RESET held in the save dialog is no cancel, and back in the pause it does not leave.
        {"RESET held from a dialog opened from the pause", [] {},
         kIntoThePause + std::vector<Tap>{move(kKeyDown),
                                          move(kKeyDown),
                                          confirm(kKeyReturn),
                                          {kKeyR, 10, true},
                                          {kKeyEscape, 20}},
         [](const Observed& o) {
             EXPECT_FALSE(o.leftForTheTitle);
             EXPECT_TRUE(o.paused);
         }},
        {"SAVE in a practice stage",
         [] {},
         {kSkipLogoAndIntro, move(kKeyDown), move(kKeyDown), move(kKeyDown), confirm(kKeyReturn),
          confirm(kKeyReturn), move(kKeyUp), move(kKeyUp), confirm(kKeyReturn), move(kKeyEscape),
          move(kKeyDown), move(kKeyDown), confirm(kKeyReturn), move(kKeyReturn)},
         [](const Observed& o) {
             EXPECT_EQ(o.stageEntries, 1);
             EXPECT_EQ(o.practiceMode, 1);
             EXPECT_TRUE(o.paused);
             EXPECT_TRUE(std::filesystem::is_empty("Option/sav"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        std::filesystem::remove_all("Option/sav");
        std::filesystem::create_directory("Option/sav");
        c.prepare();
        Observed observed;
        // What the frames show until the driver closes the window on the run.
        everyFrame = [&](int) {
            if (closedByDriver) return;
            if (game.play.stage >= 1 && !game.scene.paused && game.scene.sceneFrame == 1) {
                ++observed.stageEntries;
                observed.lastStage = game.play.stage;
                observed.lastEntryValues = game.play.values;
            }
            if (observed.stageEntries > 0 && game.play.stage == 0) observed.leftForTheTitle = true;
            observed.paused = game.scene.paused;
            observed.practiceMode = game.play.practiceMode;
        };
        runWithTaps(c.taps, [] { return runProgram(); });
        c.check(observed);
    }
}
