#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "input/buttons.h"
#include "input/input.h"
#include "input/input_test_fixture.h"
#include "input/replay.h"

class ReplayTest : public HeadlessInputTest {
protected:
    void SetUp() override {
        HeadlessInputTest::SetUp();
        game.play.stage = 1;
        game.play.difficulty = 2;
        startReplayRecording();
    }
    // One game frame as the stage loop runs it: the devices, the game's buttons, the next byte.
    void gameStep() {
        readInput(true, true);
        takeGameFrameButtons();
        advanceReplayFrame();
    }
    std::vector<int32_t> gameButtons() const {
        std::vector<int32_t> held;
        for (int button = 0; button < kGameButtonCount; ++button)
            held.push_back(gameButtonCounter(button));
        return held;
    }
};

TEST_F(ReplayTest, RecordingWritesOneByteOfGameDirectionsPerGameFrame) {
    EXPECT_EQ(game.replay.replayBuffer[0], 2);  // the difficulty
    headlessSetKey(kKeyUp, true);
    headlessSetKey(kKeyZ, true);
    gameStep();
    headlessReleaseAllKeys();
    headlessSetKey(kKeyX, true);
    headlessSetKey(kKeyLeft, true);
    gameStep();
    EXPECT_EQ(game.replay.replayBuffer[1], 0x12);  // UP, SHOT
    EXPECT_EQ(game.replay.replayBuffer[2], 0x21);  // LEFT, BOMB
    EXPECT_EQ(game.replay.replayFrame, 3);
}

TEST_F(ReplayTest, TheByteHoldsGameDirectionsWhateverTheControlMode) {
    // Game UP is the up arrow under VERTICAL control and the right arrow under SIDE control.
    game.options.verticalControl = 1;
    headlessSetKey(kKeyUp, true);
    gameStep();
    headlessReleaseAllKeys();
    game.options.verticalControl = 0;
    headlessSetKey(kKeyRight, true);
    gameStep();
    EXPECT_EQ(game.replay.replayBuffer[1], 0x02);
    EXPECT_EQ(game.replay.replayBuffer[2], 0x02);
}

// Pause frames and menus read the devices but run no game frame: they write no byte, and a key
// held through them reaches the game as one unbroken hold, exactly as the playback rebuilds it.
TEST_F(ReplayTest, ReplayingTheRecordFeedsTheGameTheButtonsItHadThroughPausesAndHeldKeys) {
    std::vector<std::vector<int32_t>> recorded;
    headlessSetKey(kKeyZ, true);
    for (int frame = 0; frame < 12; ++frame) {
        if (frame == 4) headlessSetKey(kKeyUp, true);
        if (frame == 7) headlessReleaseAllKeys();
        const bool pauseFrame = frame % 3 == 1;
        if (pauseFrame) {
            readInput(true, true);
            continue;
        }
        gameStep();
        recorded.push_back(gameButtons());
    }
    headlessReleaseAllKeys();
    EXPECT_EQ(game.replay.replayFrame, 1 + static_cast<int>(recorded.size()));

    game.play.playMode = 1;
    game.replay.replayFrame = 1;
    clearHoldCounters();
    for (size_t frame = 0; frame < recorded.size(); ++frame) {
        gameStep();
        EXPECT_EQ(gameButtons(), recorded[frame]) << "game frame " << frame + 1;
    }
}

TEST_F(ReplayTest, PlaybackFeedsTheRecordedButtonsWhateverTheViewersMapping) {
    const uint8_t bytes[] = {0x10, 0x12, 0x02, 0x30, 0x00};
    const std::vector<std::vector<int32_t>> expected = {{0, 0, 0, 0, 1, 0},
                                                        {0, 1, 0, 0, 2, 0},
                                                        {0, 2, 0, 0, 0, 0},
                                                        {0, 0, 0, 0, 1, 1},
                                                        {0, 0, 0, 0, 0, 0}};
    struct Mapping {
        const char* name;
        void (*apply)(Options&);
    };
    const Mapping mappings[] = {
        {"defaults", [](Options&) {}},
        {"SIDE control", [](Options& o) { o.verticalControl = 0; }},
        {"SHOT on the up input", [](Options& o) { o.padConfig[kPadShot] = o.padConfig[kPadUp]; }},
        {"SHOT and BOMB on one input",
         [](Options& o) { o.padConfig[kPadBomb] = o.padConfig[kPadShot]; }},
        {"SHOT outside the pad", [](Options& o) { o.padConfig[kPadShot] = 99; }},
    };
    for (const Mapping& mapping : mappings) {
        SCOPED_TRACE(mapping.name);
        SetUp();
        for (int i = 0; i < 5; ++i)
            game.replay.replayBuffer[1 + i] = bytes[i];
        game.play.playMode = 1;
        mapping.apply(game.options);
        headlessSetKey(kKeyZ, true);  // the viewer's own keys do not reach the game
        for (size_t frame = 0; frame < expected.size(); ++frame) {
            gameStep();
            EXPECT_EQ(gameButtons(), expected[frame]) << "game frame " << frame + 1;
        }
        headlessReleaseAllKeys();
    }
}

// A player that presses the pad itself (the pilot) records exactly the byte it chose, under any
// mapping that gives each game button an input of its own.
TEST_F(ReplayTest, PadBitsForAFrameByteRecordThatByte) {
    struct Mapping {
        const char* name;
        void (*apply)(Options&);
    };
    const Mapping mappings[] = {
        {"defaults", [](Options&) {}},
        {"SIDE control", [](Options& o) { o.verticalControl = 0; }},
        {"SHOT and BOMB swapped",
         [](Options& o) { std::swap(o.padConfig[kPadShot], o.padConfig[kPadBomb]); }},
    };
    for (const Mapping& mapping : mappings) {
        SCOPED_TRACE(mapping.name);
        SetUp();
        mapping.apply(game.options);
        for (int byte = 0; byte < 64; ++byte) {
            headlessSetJoypadBits(padBitsForFrameByte(static_cast<uint8_t>(byte)));
            gameStep();
            EXPECT_EQ(game.replay.replayBuffer[1 + byte], byte);
        }
    }
}

TEST_F(ReplayTest, DevicesKeepCountingDuringPlaybackSoAHeldScreenshotKeyIsOnePress) {
    game.play.playMode = 1;
    headlessSetKey(kKeyP, true);  // SCREEN SHOT
    for (int frame = 0; frame < 3; ++frame)
        gameStep();
    EXPECT_EQ(game.input.padHeld[game.options.padConfig[kPadScreenShot]], 3);
}

TEST_F(ReplayTest, AFullBufferIsNeverOverrun) {
    game.replay.replayFrame = kReplayBufferSize - 1;
    headlessSetKey(kKeyZ, true);
    gameStep();
    EXPECT_EQ(game.replay.replayBuffer[kReplayBufferSize - 1], 0x10);
    EXPECT_EQ(game.replay.replayFrame, kReplayBufferSize);
    gameStep();  // recording has stopped; the index stays at the end, the game still gets SHOT
    EXPECT_EQ(game.replay.replayFrame, kReplayBufferSize);
    EXPECT_EQ(gameButtonCounter(kGameShot), 2);

    game.play.playMode = 2;
    gameStep();  // playback past the end reads as every button released
    EXPECT_EQ(gameButtonCounter(kGameShot), 0);
}
