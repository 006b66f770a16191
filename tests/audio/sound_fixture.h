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
#include "shell/platform/headless.h"
#include "shell/platform/platform.h"
#include "shell/temp_game_folder.h"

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
        constexpr uint32_t kRate = 22050;
        std::vector<int16_t> samples(kRate * 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = (i / 50) % 2 ? 1000 : -1000;
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        std::FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        const uint32_t dataBytes = uint32_t(samples.size() * 2);
        auto put32 = [out](uint32_t v) { std::fwrite(&v, 4, 1, out); };
        auto put16 = [out](uint16_t v) { std::fwrite(&v, 2, 1, out); };
        std::fputs("RIFF", out);
        put32(36 + dataBytes);
        std::fputs("WAVEfmt ", out);
        put32(16);
        put16(1);  // PCM
        put16(1);  // mono
        put32(kRate);
        put32(kRate * 2);
        put16(2);
        put16(16);
        std::fputs("data", out);
        put32(dataBytes);
        std::fwrite(samples.data(), 2, samples.size(), out);
        std::fclose(out);
    }

    std::optional<TempGameFolder> folder;
};
