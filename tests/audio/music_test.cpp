// The music set: loading once, intros handing over to their track, stopping, fades, volume 0.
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

    stopSound(game.sound.musicHandles[kBossIntro]);  // the intro has ended
    updateMusicIntro();
    EXPECT_TRUE(playing(kBossTune));
    EXPECT_EQ(game.sound.introPlaying, 0);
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
