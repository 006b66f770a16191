// Sounds on SDL's dummy audio device: playing, overlapping, stopping, releasing.
#include <SDL_mixer.h>

#include <cstdio>
#include <vector>

#include "platform/headless_fixture.h"
#include "platform/platform.h"
#include "support/test_tone.h"

namespace {

// A mono 16-bit WAV of `seconds` of a quiet square wave.
void writeWav(const std::string& path, int seconds) {
    // ASSERT returns only from this helper, so SetUp goes on after a failed write; loadSound then
    // gives -1 and the test is skipped, with the failure still recorded.
    ASSERT_TRUE(writeTestTone(path, seconds, 2000));
}

class Sounds : public HeadlessPlatformTest {
protected:
    void SetUp() override {
        HeadlessPlatformTest::SetUp();
        writeWav(path("tone.wav"), 3);
        sound = loadSound(path("tone.wav").c_str(), 3);
        // -1 here means no audio device could play the tone, so the test is skipped instead of
        // failed.
        if (sound == -1) GTEST_SKIP() << "no dummy audio device";
    }
    int sound = -1;
};

TEST_F(Sounds, PlayStopAndRelease) {
    EXPECT_EQ(isSoundPlaying(sound), 0);
    EXPECT_EQ(playSound(sound, kPlayOnce, 1), 0);
    EXPECT_EQ(isSoundPlaying(sound), 1);
    // Volume 0 is accepted while the sound plays, and the sound can still be stopped after it.
    EXPECT_EQ(setSoundVolume(0, sound), 0);
    EXPECT_EQ(stopSound(sound), 0);
    EXPECT_EQ(isSoundPlaying(sound), 0);

    EXPECT_EQ(playSound(sound, kPlayLoop, 1), 0);
    EXPECT_EQ(releaseHandle(sound), 0);
    // Mix_Playing(-1) counts every mixer channel, so releasing a looping sound must stop all its
    // playback.
    EXPECT_EQ(Mix_Playing(-1), 0);  // released sounds stop
    EXPECT_EQ(isSoundPlaying(sound), 0);
    EXPECT_EQ(loadSound(path("missing.wav").c_str(), 3), -1);
}

TEST_F(Sounds, AtMostMaxOverlapPlaysAtOnce) {
    for (int play = 0; play < 5; ++play)
        EXPECT_EQ(playSound(sound, kPlayOnce, 1), 0);
    // Each of the five starts reports success, yet only three channels play, matching the 3 passed
    // to loadSound in SetUp.
    EXPECT_EQ(Mix_Playing(-1), 3);
    EXPECT_EQ(isSoundPlaying(sound), 1);
    // One stop ends every overlapping play of the sound.
    EXPECT_EQ(stopSound(sound), 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Sounds, ReleaseAllSoundsKeepsImages) {
    writeImage(path("dot.bmp"), 1, 1, {0xFFFFFFFF});
    const int image = loadImage(path("dot.bmp").c_str());
    playSound(sound, kPlayLoop, 1);
    EXPECT_EQ(releaseAllSounds(), 0);
    EXPECT_EQ(isSoundPlaying(sound), 0);
    // After releaseAllSounds the sound handle is no longer valid, so releasing it again fails.
    EXPECT_EQ(releaseHandle(sound), -1);
    // The image loaded beforehand still answers a size query, so only sound handles are freed.
    EXPECT_EQ(getImageSize(image, nullptr, nullptr), 0);
}

}  // namespace
