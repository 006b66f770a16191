// Effect slots: the 8-frame request cool-down, restarts, refused requests and volume 0.
#include <array>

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

}  // namespace
