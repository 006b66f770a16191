/*
 * Checks what gameFrame does after the ship is lost: the fixture starts the death timer at 1, and
 * the frame that takes it past 192 either brings the ship back with bombs refilled or, with no
 * lives in stock, ends the stage loop.
 */
#include "shell/game_frame.h"

#include <gtest/gtest.h>

#include "shell/temp_game_folder.h"

class GameFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        game.play.stage = 1;
        game.ship.deathTimer = 1;  // the ship was just lost
        game.ship.blinkTimer = 2;
    }
    // After the first frame, the frames that bring deathTimer to 192.
    static void runDeathFrames() {
        for (int frame = 0; frame < 190; ++frame)
            gameFrame();
    }
};

TEST_F(GameFrameTest, ALostShipComesBackAtTheCheckpointWhenTheTimerReaches193) {
    game.play.values.livesStock = 2;
    game.play.values.bombs = 0;
    game.ship.controlMode = 1;
    gameFrame();
    EXPECT_EQ(game.ship.blinkTimer, 1);
    runDeathFrames();
    EXPECT_EQ(game.ship.deathTimer, 192);
    // This frame moves the timer past 192 and acts: the ship returns with 3 bombs, control mode 0
    // and no blinking, and the scene frame is set to 8.
    gameFrame();
    EXPECT_EQ(game.ship.deathTimer, 0);
    EXPECT_EQ(game.play.values.bombs, 3);
    EXPECT_EQ(game.ship.controlMode, 0);
    EXPECT_EQ(game.scene.sceneFrame, 8);
    EXPECT_EQ(game.ship.blinkTimer, 0);
    EXPECT_EQ(game.scene.stageLoopEnd, 0);
}

TEST_F(GameFrameTest, ALostLastShipEndsTheGame) {
    // With no lives in stock, the same frame ends the loop with end reason 1 instead of bringing
    // the ship back.
    game.play.values.livesStock = 0;
    gameFrame();
    runDeathFrames();
    EXPECT_EQ(game.scene.stageLoopEnd, 0);
    gameFrame();
    EXPECT_EQ(game.scene.stageLoopEnd, 1);
    EXPECT_EQ(game.scene.endReason, 1);
}
