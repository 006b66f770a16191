// Headless display for the presentation tests: a started platform, the frame targets a display
// pass makes, and a scratch working folder with a "ScreenShots" folder in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "shell/game_globals.h"

struct DisplayMode {
    uint8_t verticalScreen;
    uint8_t largeScreen;
    int16_t aspectRatio;
};

class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the options and the screen, and makes the frame targets as a display pass would;
    // the SCREEN SHOT input starts up.
    void startDisplay(DisplayMode mode);
    // Presses the SCREEN SHOT input for exactly this frame.
    static void pressScreenshot();
    static std::filesystem::path screenshotPath(const char* name);

    std::filesystem::path scratch_;

private:
    void releaseTargets();

    std::unique_ptr<GameGlobals> saved_;
    std::filesystem::path previousDir_;
};
