#include "world/math/visibility.h"

#include <gtest/gtest.h>

#include <memory>

#include "shell/game_globals.h"
#include "world/math/fire_hold.h"

namespace {
// Camera centred (screen y = world y + 240), no shake; the game state is restored afterwards.
class ScreenTests : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::make_unique<GameGlobals>(game);
        game.ship.cameraY = -320.0;
        game.shake.shakeX = 0;
        game.shake.shakeY = 0;
    }
    void TearDown() override { game = *saved_; }

private:
    std::unique_ptr<GameGlobals> saved_;
};
}  // namespace

TEST_F(ScreenTests, OffscreenEdgesAreStrictAndTruncated) {
    EXPECT_FALSE(isOffscreenX(320, 0));  // screen x 640: on the edge, inside
    EXPECT_TRUE(isOffscreenX(321, 0));
    EXPECT_FALSE(isOffscreenX(-320.9, 0));  // screen x -0.9 truncates to 0
    EXPECT_TRUE(isOffscreenX(-321, 0));
    EXPECT_FALSE(isOffscreenX(-330, 10));
    EXPECT_FALSE(isOffscreenX(5000, -1));  // a negative margin is never outside

    EXPECT_FALSE(isOffscreenY(240, 0));  // screen y 480
    EXPECT_TRUE(isOffscreenY(241, 0));
    EXPECT_TRUE(isOffscreenY(-241, 0));

    game.shake.shakeX = 5;
    game.shake.shakeY = -3;
    game.ship.cameraY = -160.0;  // screen y = world y + 400 - 3
    EXPECT_TRUE(isOffscreenX(316, 0));
    EXPECT_EQ(toScreenY(10.5), 407);
    EXPECT_TRUE(isOffscreenY(84, 0));
}

TEST_F(ScreenTests, CombinedAndScreenPositionTests) {
    EXPECT_TRUE(isOffscreen(0, 260, 16, -1));  // marginY < 0 takes marginX: 500 > 496
    EXPECT_FALSE(isOffscreen(0, 260, 16, 32));
    EXPECT_FALSE(isOffscreen(9000, 9000, -1, 5));

    EXPECT_FALSE(isOffscreenScreenPos(656, 496, 16, -1));
    EXPECT_TRUE(isOffscreenScreenPos(657, 0, 16, -1));
    EXPECT_TRUE(isOffscreenScreenPos(0, -17, 16, 16));
    EXPECT_FALSE(isOffscreenScreenPos(-9999, 0, -1, 0));
}

TEST_F(ScreenTests, FieldTestsIgnoreCameraAndShake) {
    game.ship.cameraY = -480.0;
    game.shake.shakeX = 8;
    EXPECT_FALSE(isOutsideFieldX(336, 0, 16, -1));
    EXPECT_TRUE(isOutsideFieldX(337, 0, 16, -1));
    EXPECT_TRUE(isOutsideFieldX(0, 420, 16, -1));  // y falls back to marginX
    EXPECT_FALSE(isOutsideFieldX(0, 420, 16, 32));
    EXPECT_FALSE(isOutsideFieldX(9000, 9000, -1, 0));
    EXPECT_TRUE(isOutsideFieldY(-401, 0));
    EXPECT_FALSE(isOutsideFieldY(-9999, -1));
}

TEST_F(ScreenTests, FireBlockedByYoungSceneAndInset) {
    game.scene.sceneFrame = 127;
    EXPECT_TRUE(fireBlocked(0, 0, 0));  // even at the centre
    game.scene.sceneFrame = 128;
    EXPECT_FALSE(fireBlocked(0, 0, 8));
    EXPECT_FALSE(fireBlocked(-312, 0, 8));  // screen x 8: exactly on the inset
    EXPECT_TRUE(fireBlocked(-313, 0, 8));
    EXPECT_FALSE(fireBlocked(312, 0, 8));  // screen x 632
    EXPECT_TRUE(fireBlocked(313, 0, 8));
    EXPECT_TRUE(fireBlocked(0, -233, 8));  // screen y 7
    EXPECT_TRUE(fireBlocked(0, 233, 8));   // screen y 473
}

TEST_F(ScreenTests, FireSuppressedNearPlayerOrBehindWeaponReach) {
    game.ship.playerX = 100;
    game.ship.playerY = 50;
    game.play.values.weaponLevel[0] = 0;
    game.play.values.weaponLevel[1] = 0;
    EXPECT_FALSE(fireSuppressedNearPlayer(164, 50));  // exactly 64 away: not near
    EXPECT_TRUE(fireSuppressedNearPlayer(163.9, 50));
    EXPECT_FALSE(fireSuppressedNearPlayer(0, -200));
    EXPECT_TRUE(fireSuppressedNearPlayer(-0.5, -200));  // no weapons: anything left of 0

    game.play.values.weaponLevel[0] = 1;
    game.play.values.weaponLevel[1] = 2;
    EXPECT_TRUE(fireSuppressedNearPlayer(-60.5, -200));
    EXPECT_FALSE(fireSuppressedNearPlayer(-60, -200));
}
