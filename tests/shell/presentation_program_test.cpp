// Whole-program headless runs of the screen: the screen mode entered at start-up and the
// screenshot key held across scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "input/buttons.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/program.h"
#include "shell/temp_game_folder.h"

namespace {

class ProgramScreenTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override {
        headlessSetFrameHook(nullptr, nullptr);
        headlessReleaseAllKeys();
        disableHeadless();
    }

    // Runs the program with the script called after every presented frame.
    template <typename Script>
    int run(HeadlessConfig config, Script& script) {
        enableHeadless(config);
        setGraphMode(640, 480, 32, 60);  // the library opens in the smallest mode
        headlessSetFrameHook([](int frame, void* user) { (*static_cast<Script*>(user))(frame); },
                             &script);
        return runProgram();
    }

    TempGameFolder folder;
};

// A large screen the renderer cannot make gives a 640 x 480 window, and the options say so, so
// the picture is composed for the screen it goes to and the next start asks for it again.
TEST_F(ProgramScreenTest, ScreenModeThatCannotBeMadeFallsBackToASmallWindow) {
    writeTextFile("Option/screen.dat", "1011\r\n");  // large, full screen, vertical
    int presentedWidth = 0;
    uint8_t largeScreen = 9, windowed = 9;
    auto script = [&](int) {
        presentedWidth = headlessPresentedWidth();
        largeScreen = game.options.largeScreen;
        windowed = game.options.windowed;
        headlessCloseWindow();
    };
    EXPECT_EQ(run({.noPixels = true, .maxTextureSide = 800}, script), 0);
    EXPECT_EQ(presentedWidth, 640);
    EXPECT_EQ(largeScreen, 0);
    EXPECT_EQ(windowed, 1);
    EXPECT_EQ(readTextFile("Option/screen.dat"), "111\r\n");
}

// The logo and the title each restart the hold counters; a key held from one into the other
// takes one screenshot.
TEST_F(ProgramScreenTest, ScreenshotKeyHeldFromTheLogoIntoTheTitleTakesOne) {
    bool reachedTitle = false;
    auto script = [&](int frame) {
        headlessSetKey(game.options.keyConfig[kKeyButtonScreenShot], frame < 250);
        reachedTitle = reachedTitle || game.scene.screenFade > 0;  // the title fades in
        if (frame == 260) headlessCloseWindow();
    };
    run({.noPixels = true}, script);
    EXPECT_TRUE(reachedTitle);
    const auto shots = std::filesystem::directory_iterator("ScreenShots");
    EXPECT_EQ(std::distance(begin(shots), end(shots)), 1);
}

}  // namespace
