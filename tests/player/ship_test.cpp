/*
 * Checks the player ship through the PlayerTest fixture: each test sets held directions or game
 * fields, runs the game with frame() or frames(n), then reads position, speed, camera, pods, tilt
 * and death state from game.ship and game.play.values. A fresh fixture puts the ship at x = -160,
 * y = 0, which is why one frame of motion lands at -160 plus the velocity. Tests that loop over
 * cases call SetUp() again per case, so no case inherits the previous one's held inputs or ship
 * state.
 */
#include <cmath>

#include "player_fixture.h"

namespace {

using ShipTest = PlayerTest;

// One input combination and the velocity it must give after a single frame.
struct MoveCase {
    bool left, up, right, down;
    double vx, vy;
};

// Game directions: up is +x (toward the top of the upright picture), right is +y.
TEST_F(ShipTest, DirectionsMoveTheShipUpAndLeftWinningTiesDiagonalsSlower) {
    // Diagonal speed: each axis is divided by 1.41, so 5.2 becomes about 3.688 on both x and y.
    const double d = 5.2 / 1.41;
    // Left plus Right gives vy -5.2 and Up plus Down gives vx +5.2, so left and up win ties;
    // single directions give a full 5.2 on one axis.
    const MoveCase cases[] = {
        {true, false, true, false, 0.0, -5.2}, {false, true, false, true, 5.2, 0.0},
        {false, false, true, false, 0.0, 5.2}, {false, false, false, true, -5.2, 0.0},
        {false, true, true, false, d, d},      {true, false, false, true, -d, -d},
    };
    for (const MoveCase& c : cases) {
        // Clears the held directions and ship left over from the previous case.
        SetUp();
        directionHeld[kPadLeft] = c.left;
        directionHeld[kPadUp] = c.up;
        directionHeld[kPadRight] = c.right;
        directionHeld[kPadDown] = c.down;
        frame();
        EXPECT_DOUBLE_EQ(game.ship.playerVX, c.vx);
        EXPECT_DOUBLE_EQ(game.ship.playerVY, c.vy);
        // Starting from x = -160, one frame moves the ship by exactly one velocity step.
        EXPECT_DOUBLE_EQ(game.ship.playerX, -160.0 + c.vx);
        EXPECT_DOUBLE_EQ(game.ship.playerY, c.vy);
    }
    EXPECT_NEAR(d, 3.688, 0.001);
}

// With sceneFrame at 0, the first 30 frames keep the ship at -160 even though Up is held; the 31st
// frame moves it 5.2.
TEST_F(ShipTest, TheShipHoldsStillDuringTheFirst30FramesOfAScene) {
    game.scene.sceneFrame = 0;
    directionHeld[kPadUp] = true;
    frames(30);
    EXPECT_DOUBLE_EQ(game.ship.playerX, -160.0);
    frame();
    EXPECT_DOUBLE_EQ(game.ship.playerX, -160.0 + 5.2);
}

// The ship starts 2 short of the limits 304 and -384. A diagonal step of about 3.688 would
// overshoot, so the ship is clamped onto the limit and its velocity reads zero.
TEST_F(ShipTest, TheMarginsKeepTheCentreInsideTheField) {
    game.ship.playerX = 302.0;
    game.ship.playerY = -382.0;
    directionHeld[kPadUp] = true;
    directionHeld[kPadLeft] = true;
    frame();
    EXPECT_DOUBLE_EQ(game.ship.playerX, 304.0);
    EXPECT_DOUBLE_EQ(game.ship.playerY, -384.0);
    EXPECT_DOUBLE_EQ(game.ship.playerVX, 0.0);
    EXPECT_DOUBLE_EQ(game.ship.playerVY, 0.0);
}

TEST_F(ShipTest, TheCameraFollowsTheShipAcrossTheField) {
    // Pairs of playerY and expected cameraY; all four lie on cameraY = -320 - playerY / 2.4, for
    // example 192 gives -400.
    const double cases[][2] = {{0.0, -320.0}, {384.0, -480.0}, {-384.0, -160.0}, {192.0, -400.0}};
    for (const auto& c : cases) {
        game.ship.playerY = c[0];
        updateCamera();
        EXPECT_DOUBLE_EQ(game.ship.cameraY, c[1]) << c[0];
    }
}

// After 60 frames the armed pod 0 has eased to within 0.01 of 56 below the ship. Unarmed pod 1
// sits docked at playerY and playerX - 8.
TEST_F(ShipTest, PodsEaseToTheirSlotsAndDockWithoutAWeapon) {
    arm(0, kWeaponRed, 1);
    frames(60);
    EXPECT_NEAR(game.ship.optionY[0], game.ship.playerY - 56.0, 0.01);
    EXPECT_DOUBLE_EQ(game.ship.optionY[1], game.ship.playerY);
    EXPECT_DOUBLE_EQ(game.ship.optionX[1], game.ship.playerX - 8.0);
}

// With controlMode 1 the ship stays put until stageEndCounter is set. It then steps toward (-160,
// 0) and reaches it within 100 frames.
TEST_F(ShipTest, TheAutoPilotParksTheShipOnceTheStageEnds) {
    game.ship.controlMode = 1;
    game.ship.playerX = 100.0;
    game.ship.playerY = 10.0;
    frame();
    EXPECT_DOUBLE_EQ(game.ship.playerX, 100.0);  // the stage has not ended
    game.map.stageEndCounter = 340;
    frame();
    // Both axes are off the parking point, so the first step is diagonal: 5.2 / 1.41.
    EXPECT_DOUBLE_EQ(game.ship.playerX, 100.0 - 3.687943262411348);
    frames(100);
    EXPECT_DOUBLE_EQ(game.ship.playerX, -160.0);
    EXPECT_DOUBLE_EQ(game.ship.playerY, 0.0);
}

// One hit takes a life and halves rank with integer division (101 to 50). It moves pod 0's weapon
// into the saved slots, zeroes the level, drops stageClearCount by one and cancels the stage-end
// count.
TEST_F(ShipTest, AHitKillsTheShipDropsItsWeaponsAndHalvesTheRank) {
    GameValues& values = game.play.values;
    values.livesStock = 3;
    values.rank = 101;
    values.stageClearCount = 2;
    arm(0, kWeaponBlue, 4);
    game.map.stageEndCounter = 5;
    hitPlayer();
    EXPECT_EQ(game.ship.playerAlive, 0);
    EXPECT_EQ(game.ship.deathTimer, 1);
    EXPECT_EQ(game.ship.blinkTimer, 32);
    EXPECT_EQ(game.shake.duration, 16);
    EXPECT_EQ(game.map.stageEndCounter, 0);
    EXPECT_EQ(values.livesStock, 2);
    EXPECT_EQ(values.rank, 50);
    EXPECT_EQ(values.savedWeaponKind[0], kWeaponBlue);
    EXPECT_EQ(values.savedWeaponLevel[0], 4);
    EXPECT_EQ(values.weaponLevel[0], 0);
    EXPECT_EQ(values.stageClearCount, 1);
    EXPECT_EQ(values.lifeLostMark, 1);
    // The ship is now dead, so this second hit is ignored and the stock stays at 2.
    hitPlayer();
    EXPECT_EQ(values.livesStock, 2);
}

// Each case sets one condition alone and checks that a hit leaves the ship alive; stageEndCounter
// 1000 stands for the end-of-stage tally.
TEST_F(ShipTest, HitsAreIgnoredWhileBlinkingDeadOrNotUnderControl) {
    const char* names[] = {"blinking", "dead", "auto-pilot", "tally"};
    for (int c = 0; c < 4; ++c) {
        SetUp();
        if (c == 0) game.ship.blinkTimer = 1;
        if (c == 1) game.ship.deathTimer = 5;
        if (c == 2) game.ship.controlMode = 1;
        if (c == 3) game.map.stageEndCounter = 1000;
        hitPlayer();
        EXPECT_EQ(game.ship.playerAlive, 1) << names[c];
    }
}

// Death lasts 192 frames: deathTimer reads 192 after 191 more frames, and the next frame respawns
// the ship. With no stock left, that frame ends the game instead.
TEST_F(ShipTest, ALostShipRestartsAtTheCheckpointWithThreeBombsOrEndsTheGame) {
    game.play.values.livesStock = 2;
    game.play.values.bombs = 0;
    game.ship.playerX = 200.0;
    hitPlayer();
    frames(191);
    EXPECT_EQ(game.ship.deathTimer, 192);
    EXPECT_EQ(game.ship.deathExplosionTimer, 64);
    frame();
    EXPECT_EQ(game.ship.deathTimer, 0);
    EXPECT_EQ(game.ship.playerAlive, 1);
    EXPECT_DOUBLE_EQ(game.ship.playerX, -160.0);
    EXPECT_EQ(game.play.values.bombs, 3);
    EXPECT_EQ(game.scene.sceneFrame, 9);  // 8 at the restart, then the frame ended

    game.play.values.livesStock = 1;
    // A blinking ship ignores hits (case 0 above), so the blink left by the respawn is cleared
    // before the second hit.
    game.ship.blinkTimer = 0;
    hitPlayer();
    frames(191);
    EXPECT_EQ(game.scene.stageLoopEnd, 0);
    frame();
    EXPECT_EQ(game.scene.stageLoopEnd, 1);
    EXPECT_EQ(game.scene.endReason, 1);
}

// While Left is held the tilt stays at frame 0. After release it moves one step per frame,
// reaching 10 after 10 frames.
TEST_F(ShipTest, TheShipBanksWithItsSidewaysMotion) {
    directionHeld[kPadLeft] = true;
    frames(30);
    EXPECT_EQ(game.ship.tiltFrame, 0);
    directionHeld[kPadLeft] = false;
    frames(10);
    EXPECT_EQ(game.ship.tiltFrame, 10);
}

}  // namespace
