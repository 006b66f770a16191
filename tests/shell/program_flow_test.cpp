// Scripted headless runs of the whole program: logo, title, stage frames, pause and the ways
// out of each scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "input/buttons.h"
#include "persist/data_reset.h"
#include "platform/headless.h"
#include "shell/program.h"
#include "shell/temp_game_folder.h"
#include "world/map/map_files.h"

namespace {

struct FrameRecord {
    int16_t stage;
    uint8_t paused;
    int16_t pauseCursor;
    int16_t screenFade;
    int32_t sceneFrame;
};

// A run that has not ended after this many frames is stuck: the window is closed on it.
constexpr int kFrameLimit = 3000;

class ProgramFlowTest : public ::testing::Test {
protected:
    // Also called between the cases of one test: every run starts from a fresh program.
    void SetUp() override {
        resetGameState();
        frames.clear();
        stuck = false;
        logoOver_ = false;
        enableHeadless(HeadlessConfig{.noPixels = true});
        writeBlankStageMaps();  // stages only start with their maps
        headlessReleaseAllKeys();
        headlessSetJoypadBits(0);
    }
    void TearDown() override {
        headlessSetFrameHook(nullptr, nullptr);
        headlessReleaseAllKeys();
        disableHeadless();
    }

    // The script runs after every presented frame and sets the input of the next one.
    int run(std::function<void(int frame)> frameScript) {
        script_ = std::move(frameScript);
        headlessSetFrameHook(&onFrame, this);
        return runProgram();
    }

    // A key down for exactly the next frame.
    void tap(int key) {
        headlessSetKey(key, true);
        tapped_.push_back(key);
    }

    // Scene tests for the script.
    bool inLogo() const { return !logoOver_; }
    bool inTitle() const { return logoOver_ && game.play.stage == 0; }
    bool inStageFrame() const { return game.play.stage >= 1 && !game.scene.paused; }
    bool inPause() const { return game.play.stage >= 1 && game.scene.paused; }
    // NEW GAME, then NORMAL where the difficulty cursor starts: Enter every 10 title frames
    // (presses while an item blinks or a screen opens are ignored).
    void startGameFromTitle(int frame) {
        if (inTitle() && frame % 10 == 0) tap(kKeyReturn);
    }

    TempGameFolder folder;
    std::vector<FrameRecord> frames;
    bool stuck = false;

private:
    static void onFrame(int frame, void* user) {
        auto* self = static_cast<ProgramFlowTest*>(user);
        for (int key : self->tapped_)
            headlessSetKey(key, false);
        self->tapped_.clear();
        // The logo leaves the title a full fade, which the title lowers from its first frame.
        if (game.scene.screenFade > 0) self->logoOver_ = true;
        self->frames.push_back({game.play.stage, game.scene.paused, game.scene.pauseCursor,
                                game.scene.screenFade, game.scene.sceneFrame});
        if (frame > kFrameLimit) {
            self->stuck = true;
            headlessCloseWindow();
            return;
        }
        self->script_(frame);
    }

    std::function<void(int)> script_;
    std::vector<int> tapped_;
    bool logoOver_ = false;
};

}  // namespace

TEST_F(ProgramFlowTest, LogoTitleStagePauseQuitToTitleThenCloseEndsCleanly) {
    int confirmFrame = -1;
    bool gameStarted = false;
    const int rc = run([&](int frame) {
        if (frame == 2) tap(kKeyReturn);  // skip the logo
        if (!gameStarted) startGameFromTitle(frame);
        if (inStageFrame()) gameStarted = true;
        if (inStageFrame() && game.scene.sceneFrame == 10) {
            tap(kKeyEscape);
        } else if (inPause() && confirmFrame < 0) {
            if (game.scene.pauseCursor == 0) tap(kKeyUp);  // wraps to QUIT
            if (game.scene.pauseCursor == 4) {
                tap(kKeyReturn);
                confirmFrame = frame;
            }
        } else if (inTitle() && confirmFrame >= 0) {
            headlessCloseWindow();
        }
    });

    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(stuck);
    ASSERT_GE(confirmFrame, 0);
    // QUIT acts 23 frames after the confirming press, which is read one frame after the tap.
    EXPECT_EQ(frames[confirmFrame + 23].stage, 1);
    EXPECT_EQ(frames[confirmFrame + 23].paused, 1);
    EXPECT_EQ(frames[confirmFrame + 24].stage, 0);
    EXPECT_EQ(frames[confirmFrame + 24].paused, 0);
    EXPECT_EQ(frames.back().stage, 0);
    EXPECT_EQ(readTextFile("Option/screen.dat"), "1011\r\n");
    EXPECT_TRUE(std::filesystem::exists("Option/confKey8.dat"));
    EXPECT_TRUE(std::filesystem::exists("Option/start1.dat"));
}

TEST_F(ProgramFlowTest, TheLogoSkipsToItsFadeOutOnlyInItsFirst128Frames) {
    struct Case {
        int tapAt;  // -1: no key
        int logoFrames;
    };
    for (const Case c : {Case{2, 3 + 32}, Case{130, 160}, Case{-1, 160}}) {
        SCOPED_TRACE(c.tapAt);
        SetUp();
        run([&](int frame) {
            if (frame == c.tapAt) tap(kKeyEscape);
            if (inTitle()) headlessCloseWindow();
        });
        int logoFrames = 0;
        while (logoFrames < int(frames.size()) && frames[logoFrames].screenFade == 0)
            ++logoFrames;
        EXPECT_EQ(logoFrames, c.logoFrames);
        TearDown();
    }
}

TEST_F(ProgramFlowTest, ClosingTheWindowEndsTheProgramFromEveryScene) {
    enum Scene { kLogo, kTitle, kStage, kPause };
    for (Scene scene : {kLogo, kTitle, kStage, kPause}) {
        SCOPED_TRACE(scene);
        SetUp();
        std::filesystem::remove("Option/screen.dat");
        const int rc = run([&](int frame) {
            if (frame == 1 && scene != kLogo) tap(kKeyReturn);
            if (scene == kLogo && frame == 5) headlessCloseWindow();
            if (inTitle()) scene == kTitle ? headlessCloseWindow() : startGameFromTitle(frame);
            if (inStageFrame() && game.scene.sceneFrame == 5) {
                scene == kStage ? headlessCloseWindow() : tap(kKeyEscape);
            }
            if (inPause()) headlessCloseWindow();
        });
        EXPECT_EQ(rc, 0);
        EXPECT_FALSE(stuck);
        EXPECT_TRUE(std::filesystem::exists("Option/screen.dat"));
        TearDown();
    }
}

TEST_F(ProgramFlowTest, ThePauseDoesNotOpenNearTheStageEndInTheEndingOrInPlayback) {
    struct Case {
        const char* name;
        std::function<void()> arm;  // sets the situation and presses pause
        bool opens;
    };
    const Case cases[] = {
        {"normal", [&] { tap(kKeyEscape); }, true},
        {"pause key", [&] { tap(kKeyLeftControl); }, true},
        {"last 8 counts",
         [&] {
             game.play.stageClearCounter = 99992;
             tap(kKeyEscape);
         },
         false},
        {"ending stage",
         [&] {
             game.play.stage = 11;
             tap(kKeyEscape);
         },
         false},
        // Playback freezes the keyboard counters, so the counter is set as if just pressed.
        {"replay playback",
         [&] {
             game.play.playMode = 1;
             tap(kKeyEscape);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        bool armed = false;
        int checkFrame = -1;
        bool opened = false;
        run([&](int frame) {
            if (frame == 1 || (inTitle() && frame % 10 == 0)) tap(kKeyReturn);
            if (game.play.stage >= 1 && game.scene.sceneFrame == 5 && !armed) {
                armed = true;
                checkFrame = frame + 3;
                c.arm();
            }
            if (armed && game.scene.paused) opened = true;
            if (checkFrame >= 0 && frame >= checkFrame) headlessCloseWindow();
        });
        EXPECT_EQ(opened, c.opens);
        EXPECT_FALSE(stuck);
        TearDown();
    }
}

TEST_F(ProgramFlowTest, TheResetKeyLeavesTheStageForTheTitle) {
    bool reset = false;
    bool backAtTitle = false;
    const int rc = run([&](int frame) {
        if (frame == 1) tap(kKeyReturn);
        if (!reset) startGameFromTitle(frame);
        if (inStageFrame() && game.scene.sceneFrame == 20) {
            reset = true;
            tap(kKeyR);
        }
        if (reset && inTitle()) {
            backAtTitle = true;
            headlessCloseWindow();
        }
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(backAtTitle);
}

TEST_F(ProgramFlowTest, RestartResumesWithTheStageStartValuesAndHeldKeysCountFromOne) {
    bool restartChosen = false;
    bool paused = false;
    bool checked = false;
    const int bombInput = game.options.padConfig[kPadBomb];
    const int rc = run([&](int frame) {
        if (frame == 1) tap(kKeyReturn);
        startGameFromTitle(frame);
        if (inStageFrame() && !paused && game.scene.sceneFrame == 5) {
            paused = true;
            // As if the stage had been entered with these values and play had gone on.
            game.play.stageStartSnapshot.score = 1234;
            game.play.stageStartSnapshot.bombs = 1;
            game.play.values.score = 5000;
            headlessSetKey(kKeyX, true);  // BOMB held through the restart
            tap(kKeyEscape);
        }
        if (inPause() && !restartChosen) {
            if (game.scene.pauseCursor == 0) tap(kKeyDown);
            if (game.scene.pauseCursor == 1) {
                tap(kKeyReturn);
                restartChosen = true;
            }
        }
        if (restartChosen && inStageFrame() && game.scene.sceneFrame == 1) {
            checked = true;
            EXPECT_EQ(game.play.values.score, 1234);
            EXPECT_EQ(game.play.values.bombs, 1);
            EXPECT_EQ(game.input.padHeld[bombInput], 1);
            // Its start values are not a new game's, so the restart is not recorded.
            EXPECT_EQ(game.play.playMode, 3);
            headlessCloseWindow();
        }
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(checked);
}

TEST_F(ProgramFlowTest, ClearingStageTenEntersTheEndingAndClearingItReturnsToTheTitle) {
    bool jumped = false;
    bool endingSeen = false;
    bool endingCleared = false;
    const int rc = run([&](int frame) {
        if (frame == 1) tap(kKeyReturn);
        if (!jumped) startGameFromTitle(frame);
        if (inStageFrame() && game.scene.sceneFrame == 5 && !jumped) {
            jumped = true;
            game.play.stage = 10;
            game.play.stageClearCounter = 100000;
        }
        if (game.play.stage == 11 && game.scene.sceneFrame == 5) {
            endingSeen = true;
            EXPECT_EQ(game.play.lastClearedStage, 10);
            EXPECT_EQ(game.play.values.stageClearCount, 1);
            game.play.stageClearCounter = 100000;
            endingCleared = true;
        }
        if (endingCleared && inTitle()) headlessCloseWindow();
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(endingSeen);
    EXPECT_FALSE(stuck);
}

TEST_F(ProgramFlowTest, ADataResetRestartsTheDisplayWithoutTheLogo) {
    writeTextFile("Option/screen.dat", "21110\r\n");
    int resetFrame = -1;
    const int rc = run([&](int frame) {
        if (frame == 1) tap(kKeyReturn);
        if (inTitle() && resetFrame < 0) {
            resetFrame = frame;
            resetAllData();  // as the configuration screen does
        } else if (resetFrame >= 0 && frame > resetFrame + 2 && frame % 10 == 0) {
            tap(kKeyEscape);  // a fresh Escape at the title ends the program
        }
    });
    EXPECT_EQ(rc, 0);
    ASSERT_GE(resetFrame, 0);
    // The frames after the restart are the title's: no logo ran, so none is under its fade.
    for (size_t i = resetFrame + 1; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].screenFade, 0);
    EXPECT_EQ(readTextFile("Option/screen.dat"), "1011\r\n");
    EXPECT_EQ(readTextFile("Option/volumese.dat"), "50\r\n");
}

// Escape while a chosen item blinks is ignored: the pause stays open and the choice acts.
TEST_F(ProgramFlowTest, AChoiceConfirmedInThePauseActsEvenWhenEscapeIsPressedWhileItWaits) {
    int confirmFrame = -1;
    int escapeFrame = -1;
    run([&](int frame) {
        if (frame == 1 || (inTitle() && frame % 10 == 0 && confirmFrame < 0)) tap(kKeyReturn);
        if (inStageFrame() && game.scene.sceneFrame == 10 && confirmFrame < 0) tap(kKeyEscape);
        if (inPause() && confirmFrame < 0) {
            if (game.scene.pauseCursor == 0) tap(kKeyUp);  // wraps to QUIT
            if (game.scene.pauseCursor == 4) {
                tap(kKeyReturn);
                confirmFrame = frame;
            }
        } else if (inPause() && escapeFrame < 0 && frame == confirmFrame + 6) {
            tap(kKeyEscape);  // while the choice blinks
            escapeFrame = frame;
        }
        if (escapeFrame >= 0 && frame == confirmFrame + 40) headlessCloseWindow();
    });
    ASSERT_GE(escapeFrame, 0);
    EXPECT_EQ(frames[escapeFrame + 1].paused, 1);
    EXPECT_EQ(frames[confirmFrame + 24].stage, 0);  // QUIT acted on time
    EXPECT_FALSE(stuck);
}
