// A headless platform inside a temporary game folder, volumes at 100 %, a writer for short test
// tones placed at the paths the sound tables name, and a recorder of what the mixer plays.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "shell/game_globals.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/temp_game_folder.h"
#include "support/test_tone.h"

// The mix the sound device receives, recorded from construction on. At full volume a file in
// the mixer's own format comes out sample for sample as it was written.
class MixRecording {
public:
    explicit MixRecording(int frames) : samples_(static_cast<size_t>(frames) * 2) {
        headlessRecordSound(samples_.data(), frames);
    }
    ~MixRecording() { headlessRecordSound(nullptr, 0); }
    MixRecording(const MixRecording&) = delete;
    MixRecording& operator=(const MixRecording&) = delete;

    // The left channel once every frame is in (the device plays in real time), or what came
    // within the time-out.
    std::vector<int16_t> left() const {
        const int frames = static_cast<int>(samples_.size() / 2);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (headlessSoundFramesRecorded() < frames && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::vector<int16_t> out(static_cast<size_t>(headlessSoundFramesRecorded()));
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = samples_[2 * i];
        return out;
    }

private:
    std::vector<int16_t> samples_;
};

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
