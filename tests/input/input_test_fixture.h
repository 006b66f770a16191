// Test fixture for input code: headless devices, fresh game state, devices released after.
#pragma once

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "shell/temp_game_folder.h"

class HeadlessInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        enableHeadless(HeadlessConfig{.noPixels = true});
        headlessReleaseAllKeys();
        headlessSetJoypadBits(0);
        resetGameState();
    }
    void TearDown() override {
        headlessReleaseAllKeys();
        headlessSetJoypadBits(0);
        disableHeadless();
    }
};
