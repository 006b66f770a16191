#include "shell/game_globals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

// The whole game state can be copied out and back byte for byte, and starts at the values a
// fresh program needs.
TEST(GameGlobals, StartValuesAndSnapshotCopy) {
    auto fresh = std::make_unique<GameGlobals>();
    EXPECT_EQ(fresh->scene.keepRunning, 1);
    EXPECT_EQ(fresh->play.difficulty, 1);
    EXPECT_EQ(fresh->play.values.livesStock, 3);
    EXPECT_EQ(fresh->play.values.bombs, 3);
    EXPECT_EQ(fresh->replay.replayFrame, 1);
    EXPECT_EQ(fresh->present.framePeriodMs, 17);
    EXPECT_EQ(fresh->options.largeScreen, 1);
    EXPECT_EQ(fresh->options.keyConfig[8], 29);  // PAUSE on left Control

    auto copy = std::make_unique<GameGlobals>();
    fresh->play.values.score = 1234;
    fresh->replay.replayBuffer[511999] = 0x3f;
    std::memcpy(copy.get(), fresh.get(), sizeof(GameGlobals));
    EXPECT_EQ(copy->play.values.score, 1234);
    EXPECT_EQ(copy->replay.replayBuffer[511999], 0x3f);
}
