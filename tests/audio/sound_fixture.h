// A headless platform inside a temporary game folder, volumes at 100 %, and a writer for short
// test tones placed at the paths the sound tables name.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "shell/game_globals.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/temp_game_folder.h"
#include "support/test_tone.h"

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.emplace();
        resetGameState();
        game.options.seVolume = 100;
        game.options.musicVolume = 100;
        enableHeadless(HeadlessConfig{.noPixels = true});
        ASSERT_EQ(initLibrary(), 0);
        writeTone("probe.wav");
        const int probe = loadSound("probe.wav", 1);
        if (probe == -1) GTEST_SKIP() << "no dummy audio device";
        releaseHandle(probe);
    }
    void TearDown() override {
        endLibrary();
        disableHeadless();
        folder.reset();
    }

    // Two seconds of a quiet square wave as a mono 16-bit WAV; the loader reads WAV content
    // whatever the file is called, so it stands in for the OGG tunes too.
    static void writeTone(const std::filesystem::path& path) {
        ASSERT_TRUE(writeTestTone(path, 2.0, 1000));
    }

    std::optional<TempGameFolder> folder;
};
