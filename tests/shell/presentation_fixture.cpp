/*
 * Gives each presentation test a headless windowed platform and its own scratch working folder,
 * and puts everything back afterwards. SetUp keeps a copy of the whole game state and the previous
 * folder, and TearDown restores both. startDisplay sets a screen mode, makes the frame targets and
 * clears the screenshot input.
 */
#include "shell/presentation_fixture.h"

#include <unistd.h>

#include "platform/headless.h"
#include "platform/platform.h"

void PresentationTest::SetUp() {
    saved_ = std::make_unique<GameGlobals>(game);
    previousDir_ = std::filesystem::current_path();
    // The process id and test name keep runs and tests from sharing a folder; remove_all clears
    // anything left from an earlier run.
    scratch_ = std::filesystem::temp_directory_path() /
               ("korvanth_present_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(scratch_);
    std::filesystem::create_directories(scratch_ / "ScreenShots");
    std::filesystem::current_path(scratch_);

    enableHeadless(HeadlessConfig{});
    setWindowMode(1);
    ASSERT_EQ(initLibrary(), 0);
    // -1 means no panel image, so tests draw without side panels unless they set one.
    game.present.bezelImage = -1;  // the side panels may be missing
}

void PresentationTest::TearDown() {
    // The targets are released while the library is still running.
    releaseTargets();
    endLibrary();
    disableHeadless();
    std::filesystem::current_path(previousDir_);
    std::filesystem::remove_all(scratch_);
    game = *saved_;
}

void PresentationTest::releaseTargets() {
    releaseHandle(game.present.frameTarget);
    releaseHandle(game.present.rotatedTarget);
    // Setting the handles to -1 keeps startDisplay followed by TearDown from releasing the same
    // handle twice.
    game.present.frameTarget = -1;
    game.present.rotatedTarget = -1;
}

void PresentationTest::startDisplay(DisplayMode mode) {
    game.options.verticalScreen = mode.verticalScreen;
    game.options.largeScreen = mode.largeScreen;
    game.options.aspectRatio = mode.aspectRatio;
    releaseTargets();
    setDrawTarget(kBackBuffer);
    if (mode.largeScreen) {
        setGraphMode(1024, 768, 32, 60);
    } else {
        setGraphMode(640, 480, 32, 60);
    }
    // The 640 x 480 picture and its 480 x 640 quarter-turned copy are made only after the mode is
    // set.
    game.present.frameTarget = makeDrawableImage(640, 480, 0);
    game.present.rotatedTarget = makeDrawableImage(480, 640, 0);
    game.present.frameTargetActive = 0;
    game.present.screenshotInputDown = 0;
    // A zero counter means not held, so the first press through pressScreenshot reads as fresh.
    game.input.padHeld[game.options.padConfig[6]] = 0;
    clearDrawTarget();
}

void PresentationTest::pressScreenshot() {
    game.input.padHeld[game.options.padConfig[6]] = 1;
}

std::filesystem::path PresentationTest::screenshotPath(const char* name) {
    return std::filesystem::current_path() / "ScreenShots" / name;
}
