// The falling wreck a destroyed aircraft leaves over ground, and the invisible music switch.
#include "audio/sound_state.h"
#include "enemies/kinds/kinds_world.h"

namespace {

using WrecksAndCuesTest = KindsWorldTest;

constexpr int32_t kWreckCode = 1022;   // layer 6, kind 22
constexpr int32_t kMusicCueCode = 87;  // layer 2, kind 23

// Whatever it shows, a wreck sinks from 99 % to 60 % in 49 frames while its shadow closes in,
// smokes while it is high (heavy smoke for the carrier's and the gunship's), and explodes. The
// wreck of an enemy without a shadow casts none.
TEST_F(WrecksAndCuesTest, WreckSinksSmokesAndExplodes) {
    struct Case {
        int16_t ofKind;
        int16_t shadow;
        int32_t smokeKind, otherSmokeKind;
    };
    const Case cases[] = {{0, 64, 3, 2}, {3, 64, 2, 3}, {5, 64, 2, 3}, {12, -1, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wreck of kind " << c.ofKind);
        clearTables();
        Enemy& e = spawn(kWreckCode, 0.0, 0.0, 512, c.ofKind);
        e.shadowOffset = c.shadow;
        e.speed = 1.0;
        enemyFrame();
        ASSERT_EQ(e.state, 2);
        EXPECT_EQ(e.scalePercent, 99.0);
        int frames = 0;
        while (e.state == 2 && frames < 100) {
            enemyFrame();
            ++frames;
            if (c.shadow < 0) {
                EXPECT_EQ(e.shadowOffset, -1);
            }
        }
        EXPECT_EQ(frames, 49);
        EXPECT_EQ(e.state, 3);
        EXPECT_EQ(e.shadowOffset, c.shadow < 0 ? -1 : 0);
        EXPECT_EQ(e.speed, 3.6);
        EXPECT_GT(liveEffectsOfKind(c.smokeKind), 0);
        EXPECT_EQ(liveEffectsOfKind(c.otherSmokeKind), 0);
        enemyFrame();
        EXPECT_EQ(e.state, 0);
    }
}

// A cue waits for the tune that played at its spawn to fade out (one level of 255 a frame),
// then switches once and frees itself: to its tune while the player lives, to silence for cue 5
// or a dead player. With no tune playing, or its own, it switches at once; a tune changed by
// someone else meanwhile lets it go without a switch.
TEST_F(WrecksAndCuesTest, MusicCueSwitchesTheTuneOnce) {
    game.options.musicVolume = 50;
    struct Case {
        int16_t playing;
        int16_t cue;
        int16_t deathTimer;
        int16_t changedAtFrame;  // another tune starts on this frame; 0: none
        int frames;              // until the cue's slot is free
        int switches;            // tune changes the cue made
        int16_t trackAfter;
    };
    constexpr int kFade = 1 + 255 + 1;  // set-up, the fade with the switch, the frame it frees
    const Case cases[] = {
        {0, 5, 0, 0, kFade, 1, -1}, {-1, 5, 0, 0, 3, 0, -1}, {0, 4, 0, 0, kFade, 1, 4},
        {-1, 4, 0, 0, 3, 1, 4},     {2, 2, 0, 0, 3, 0, 2},   {1, 4, 30, 0, kFade, 1, -1},
        {0, 4, 0, 100, 101, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "playing " << c.playing << " cue " << c.cue);
        clearTables();
        game.sound = SoundState{};
        game.sound.currentTrack = c.playing;
        game.ship.deathTimer = c.deathTimer;
        Enemy& cue = spawn(kMusicCueCode, 0.0, 0.0, 512, c.cue);
        int frames = 0, switches = 0;
        int16_t track = c.playing;
        while (cue.state != 0 && frames < 400) {
            enemyFrame();
            ++frames;
            if (frames == 1) {
                EXPECT_EQ(cue.imageIndex, -1);
            }  // never drawn
            if (frames == c.changedAtFrame) game.sound.currentTrack = 3;
            if (game.sound.currentTrack != track) switches += frames != c.changedAtFrame;
            track = game.sound.currentTrack;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(switches, c.switches);
        EXPECT_EQ(game.sound.currentTrack, c.trackAfter);
        for (int frame = 0; frame < 5; ++frame)
            enemyFrame();
        EXPECT_EQ(game.sound.currentTrack, c.trackAfter);  // gone, it switches nothing more
        if (c.changedAtFrame == 0) {
            EXPECT_EQ(game.sound.musicFade[0], kFullFadeLevel);
        }
    }
}

}  // namespace
