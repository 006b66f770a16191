// The music set: loading once, intros handing over to their track, stopping, fades, volume 0.
#include <algorithm>

#include "audio/sound.h"
#include "audio/sound_fixture.h"

namespace {

constexpr int kStageTune = 0;
constexpr int kBossTune = 1;
constexpr int kClearTune = 3;
constexpr int kBossIntro = 4;

class Music : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        if (IsSkipped()) return;
        for (const char* path : {"data/music/stage01.ogg", "data/music/boss.ogg",
                                 "data/music/clear.ogg", "data/music/boss_intro.ogg"}) {
            writeTone(path);
        }
        loadMusicSet(1);
        ASSERT_EQ(game.sound.loadedMusicSet, 1);
    }
    bool playing(int track) const { return isSoundPlaying(game.sound.musicHandles[track]) == 1; }
};

TEST_F(Music, BossTuneStartsWhenItsIntroEnds) {
    playMusic(kBossTune);
    EXPECT_EQ(game.sound.currentTrack, kBossTune);
    EXPECT_EQ(game.sound.introPlaying, 1);
    EXPECT_TRUE(playing(kBossIntro));
    EXPECT_FALSE(playing(kBossTune));

    updateMusicIntro();  // the intro still sounds
    EXPECT_FALSE(playing(kBossTune));

    // An intro cut short hands nothing over in the mixer; the frame check starts the tune.
    stopSound(game.sound.musicHandles[kBossIntro]);
    updateMusicIntro();
    EXPECT_TRUE(playing(kBossTune));
    EXPECT_EQ(game.sound.introPlaying, 0);
}

// The mixer hands the intro over to the boss tune by itself: recorded, the intro's last frame is
// followed by the tune's first, with no game frame needed in between and no silence at all.
TEST_F(Music, BossIntroRunsIntoItsTuneWithoutASampleBetween) {
    // Neither length fills whole mixer buffers, so the hand-over falls inside one.
    constexpr int kIntroFrames = 4567;
    constexpr int kTuneFrames = 3001;
    const auto introValue = [](int i) { return static_cast<int16_t>(1 + i); };
    const auto tuneValue = [](int i) { return static_cast<int16_t>(-1 - i); };
    ASSERT_TRUE(writeMixerWav("data/music/boss_intro.ogg", kIntroFrames, introValue));
    ASSERT_TRUE(writeMixerWav("data/music/boss.ogg", kTuneFrames, tuneValue));
    loadMusicSet(4);  // set 1's tunes, loaded afresh

    std::vector<int16_t> expected;
    for (int i = 0; i < kIntroFrames; ++i)
        expected.push_back(introValue(i));
    for (int i = 0; i < 2 * kTuneFrames; ++i)
        expected.push_back(tuneValue(i % kTuneFrames));
    const MixRecording mix(static_cast<int>(expected.size()) + 8192);
    playMusic(kBossTune);
    const std::vector<int16_t> heard = mix.left();

    const auto start = std::find_if(heard.begin(), heard.end(), [](int16_t v) { return v != 0; });
    ASSERT_GE(heard.end() - start, static_cast<ptrdiff_t>(expected.size()));
    const auto mismatch = std::mismatch(expected.begin(), expected.end(), start).first;
    EXPECT_EQ(mismatch - expected.begin(), static_cast<ptrdiff_t>(expected.size()))
        << "the stream parts from intro + tune + tune at this frame";

    updateMusicIntro();
    EXPECT_EQ(game.sound.introPlaying, 0);
    EXPECT_TRUE(playing(kBossTune));
    EXPECT_FALSE(playing(kBossIntro));
}

TEST_F(Music, SwitchingTracksSilencesTheOldTrackAndItsIntro) {
    playMusic(kStageTune);
    EXPECT_TRUE(playing(kStageTune));
    EXPECT_EQ(game.sound.introPlaying, 0);

    playMusic(kBossTune);
    EXPECT_FALSE(playing(kStageTune));
    playMusic(kClearTune);
    EXPECT_FALSE(playing(kBossIntro));
    EXPECT_TRUE(playing(kClearTune));
    EXPECT_EQ(game.sound.introPlaying, 0);

    playMusic(2);  // an empty track becomes current and plays nothing
    EXPECT_EQ(game.sound.currentTrack, 2);
    EXPECT_FALSE(playing(kClearTune));

    stopMusic();
    EXPECT_EQ(game.sound.currentTrack, -1);
}

TEST_F(Music, TheLoadedSetIsNotLoadedAgain) {
    const int32_t handle = game.sound.musicHandles[kStageTune];
    playMusic(kStageTune);
    loadMusicSet(1);
    EXPECT_EQ(game.sound.musicHandles[kStageTune], handle);
    EXPECT_TRUE(playing(kStageTune)) << "asking again does not restart the tune";

    loadMusicSet(13);  // no such set
    EXPECT_EQ(game.sound.loadedMusicSet, 1);

    loadMusicSet(0);  // the title's file is missing: its track is a failed handle
    EXPECT_EQ(isSoundPlaying(handle), 0);
    EXPECT_EQ(game.sound.musicPlayType[kBossTune], -1);
    EXPECT_EQ(game.sound.currentTrack, -1);
}

TEST_F(Music, MusicVolumeZeroTurnsMusicOff) {
    playMusic(kStageTune);
    game.options.musicVolume = 0;
    playMusic(kBossTune);
    EXPECT_EQ(game.sound.currentTrack, kStageTune);
    loadMusicSet(2);
    EXPECT_EQ(game.sound.loadedMusicSet, 1);
}

TEST_F(Music, FadingTrackFallsOneStepPerFrameOthersReturnToFull) {
    game.sound.fadingTrack = kBossTune;
    for (int frame = 0; frame < 300; ++frame)
        fadeTrackStep(kBossTune);
    EXPECT_EQ(game.sound.musicFade[kBossTune], 0);
    fadeTrackStep(kStageTune);
    EXPECT_EQ(game.sound.musicFade[kStageTune], kFullFadeLevel);

    resetMusicFade();
    EXPECT_EQ(game.sound.musicFade[kBossTune], kFullFadeLevel);
    EXPECT_EQ(game.sound.fadingTrack, -1);
}

}  // namespace
