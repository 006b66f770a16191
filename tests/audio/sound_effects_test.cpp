// Effect slots: the 8-frame request cool-down, restarts, refused requests and volume 0, and the
// stage machines' loops kept from frame to frame.
#include <array>
#include <chrono>
#include <thread>

#include <algorithm>

#include "audio/sound.h"
#include "audio/sound_fixture.h"

namespace {

class SoundEffects : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        if (IsSkipped()) return;
        writeTone("data/se/menu/ok.wav");
        writeTone("data/se/jiki/extend.wav");
        loadSounds();
        clearEffectRequests();
        ASSERT_GT(game.sound.soundHandles[kOkEffect], 0);
    }
    bool playing(int slot) const { return isSoundPlaying(game.sound.soundHandles[slot]) == 1; }
};

TEST_F(SoundEffects, RequestsOnEveryFramePlayOnceInEightFrames) {
    std::array<bool, 17> accepted = {};
    for (size_t frame = 0; frame < accepted.size(); ++frame) {
        requestEffect(kOkEffect);
        accepted[frame] = game.sound.sePlayRequest[kOkEffect] == 1;
        updateSounds();
        EXPECT_EQ(game.sound.sePlayRequest[kOkEffect], 0) << "requests last one frame";
        EXPECT_TRUE(playing(kOkEffect));
    }
    for (size_t frame = 0; frame < accepted.size(); ++frame)
        EXPECT_EQ(accepted[frame], frame % 8 == 0) << "frame " << frame;
}

TEST_F(SoundEffects, OnlyLoadedSlotsInRangeAreRequested) {
    for (int slot : {-1, 2, 47, 48}) {
        requestEffect(slot);  // 2 and 47 have no file here
        if (slot >= 0 && slot < kSoundSlots) {
            EXPECT_EQ(game.sound.sePlayRequest[slot], 0) << slot;
            EXPECT_EQ(game.sound.seCooldown[slot], 0) << slot;
        }
    }
    requestEffect(3);
    EXPECT_EQ(game.sound.sePlayRequest[3], 1);
}

TEST_F(SoundEffects, EffectVolumeZeroTurnsEffectsOff) {
    requestEffect(3);  // accepted while effects were on...
    game.options.seVolume = 0;
    requestEffect(kOkEffect);  // ...refused once they are off
    EXPECT_EQ(game.sound.sePlayRequest[kOkEffect], 0);
    updateSounds();
    EXPECT_FALSE(playing(3)) << "a request pending when effects went off is dropped";
    EXPECT_EQ(game.sound.sePlayRequest[3], 0);
}

TEST_F(SoundEffects, StageSlotsAreReplacedAndReleased) {
    writeTone("data/se/stage02/boss_walk.wav");
    writeTone("data/se/stage02/boss_step.wav");
    loadStageSounds(2);
    EXPECT_GT(game.sound.soundHandles[36], 0);
    EXPECT_GT(game.sound.soundHandles[37], 0);
    EXPECT_EQ(game.sound.soundHandles[38], 0);
    requestEffect(37);
    updateSounds();
    EXPECT_TRUE(playing(37));

    const int32_t oldHandle = game.sound.soundHandles[37];
    loadStageSounds(3);  // stage 3's files are missing: the slots hold failed handles
    EXPECT_EQ(isSoundPlaying(oldHandle), 0);
    EXPECT_EQ(releaseHandle(oldHandle), -1) << "the previous stage's sound was released";
    requestEffect(37);
    EXPECT_EQ(game.sound.sePlayRequest[37], 0);

    releaseStageSounds();
    for (int slot = 36; slot < kSoundSlots; ++slot)
        EXPECT_EQ(game.sound.soundHandles[slot], 0);
    EXPECT_GT(game.sound.soundHandles[kOkEffect], 0) << "common slots stay";
}

TEST_F(SoundEffects, StopAllEffectsAndReleaseSounds) {
    requestEffect(kOkEffect);
    requestEffect(3);
    updateSounds();
    stopAllEffects();
    EXPECT_FALSE(playing(kOkEffect));
    EXPECT_FALSE(playing(3));
    EXPECT_GT(game.sound.soundHandles[kOkEffect], 0) << "stopping releases nothing";

    releaseSounds();
    for (int32_t handle : game.sound.soundHandles)
        EXPECT_EQ(handle, 0);
}

// A stage machine's loop kept on every frame sounds as one unbroken repetition of its file, not
// restarted by the frames that keep it; on the first frame nobody keeps it, it falls to silence
// over about a fifth of a second instead of stopping dead. Played in real time and recorded.
TEST_F(SoundEffects, KeptLoopRunsUnbrokenThenFadesToSilence) {
    constexpr int kTrainLoopSlot = 37;  // stage 5's train
    constexpr int kLoopFrames = 441;
    const auto loopValue = [](int i) { return static_cast<int16_t>(1000 + 10 * i); };
    ASSERT_TRUE(writeMixerWav("data/se/boss/_train00.wav", kLoopFrames, loopValue));
    loadStageSounds(5);

    constexpr int kKeptFrames = 24;
    constexpr int kRate = static_cast<int>(kMixerRate);
    const MixRecording mix(kRate);  // one second
    for (int frame = 0; frame < kKeptFrames + 4; ++frame) {
        if (frame < kKeptFrames) keepLoopingEffect(kTrainLoopSlot);
        updateSounds();
        if (frame < kKeptFrames) {
            EXPECT_TRUE(playing(kTrainLoopSlot)) << "frame " << frame;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(17));
    }
    const std::vector<int16_t> heard = mix.left();
    ASSERT_EQ(static_cast<int>(heard.size()), kRate);

    const auto start = std::find_if(heard.begin(), heard.end(), [](int16_t v) { return v != 0; });
    ASSERT_NE(start, heard.end());
    const int first = static_cast<int>(start - heard.begin());
    EXPECT_LT(*start, loopValue(0) / 4) << "the loop rises from silence";
    // Once risen, frame t plays loop frame (t - first) mod kLoopFrames at full level.
    const auto expectedAt = [&](int t) { return loopValue((t - first) % kLoopFrames); };
    int t = first + kRate / 40;  // 25 ms in
    while (t < kRate && heard[t] == expectedAt(t))
        ++t;
    const int fadeStart = t;
    EXPECT_GT(fadeStart - first, kRate * 3 / 10) << "unbroken for most of the kept 0.4 s";

    int silentFrom = fadeStart;
    double lastGain = 1.0;
    while (silentFrom < kRate && heard[silentFrom] != 0) {
        const double gain = static_cast<double>(heard[silentFrom]) / expectedAt(silentFrom);
        ASSERT_LE(gain, lastGain + 0.002) << "the fade only falls, frame " << silentFrom;
        lastGain = gain;
        ++silentFrom;
    }
    const double fadeSeconds = static_cast<double>(silentFrom - fadeStart) / kRate;
    EXPECT_GT(fadeSeconds, 0.15);
    EXPECT_LT(fadeSeconds, 0.25);
    ASSERT_LT(silentFrom, kRate);
    EXPECT_TRUE(std::all_of(heard.begin() + silentFrom, heard.end(), [](int16_t v) { return v == 0; }))
        << "silent once faded";
    EXPECT_FALSE(playing(kTrainLoopSlot));
}

}  // namespace
