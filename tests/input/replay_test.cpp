#include <gtest/gtest.h>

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
    // One game frame: read the devices, then step to the next byte as the stage loop does.
    void gameStep() {
        readInput(true, true);
        advanceReplayFrame();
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

TEST_F(ReplayTest, NothingIsRecordedOutsideUnpausedGameFrames) {
    headlessSetKey(kKeyZ, true);
    readInput(false, true);
    game.scene.paused = 1;
    readInput(true, true);
    game.scene.paused = 0;
    game.play.stage = 0;
    readInput(true, true);
    game.play.stage = 1;
    game.play.playMode = 3;
    readInput(true, true);
    EXPECT_EQ(game.replay.replayBuffer[1], 0);
}

TEST_F(ReplayTest, PlaybackRebuildsHoldCountersAndLeavesTheKeyboardAlone) {
    const uint8_t bytes[] = {0x10, 0x10, 0x00, 0x10, 0x02};
    for (int i = 0; i < 5; ++i)
        game.replay.replayBuffer[1 + i] = bytes[i];
    game.play.playMode = 1;
    game.options.verticalControl = 0;  // a recording plays back under either control mode
    game.input.keyHeld[kKeyW] = 5;
    headlessSetKey(kKeyZ, true);  // devices are not read during playback

    const int shot = game.options.padConfig[kPadShot];
    const int32_t expectedShot[] = {1, 2, 0, 1, 0};
    for (int i = 0; i < 5; ++i) {
        gameStep();
        EXPECT_EQ(game.input.padHeld[shot], expectedShot[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(game.input.padHeld[directionSlot(kPadUp)], 1);
    EXPECT_EQ(game.input.keyHeld[kKeyW], 5);
    EXPECT_EQ(game.input.keyHeld[kKeyZ], 0);
}

TEST_F(ReplayTest, AFullBufferIsNeverOverrun) {
    game.replay.replayFrame = kReplayBufferSize - 1;
    headlessSetKey(kKeyZ, true);
    gameStep();
    EXPECT_EQ(game.replay.replayBuffer[kReplayBufferSize - 1], 0x10);
    EXPECT_EQ(game.replay.replayFrame, kReplayBufferSize);
    gameStep();  // recording has stopped; the index stays at the end
    EXPECT_EQ(game.replay.replayFrame, kReplayBufferSize);

    game.play.playMode = 2;
    game.input.padHeld[game.options.padConfig[kPadShot]] = 40;
    gameStep();  // playback past the end reads as every button released
    EXPECT_EQ(game.input.padHeld[game.options.padConfig[kPadShot]], 0);
}
