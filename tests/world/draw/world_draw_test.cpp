#include "world/draw/world_draw.h"

#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy.h"
#include "shell/game_globals.h"
#include "platform/headless_fixture.h"
#include "world/math/trig_tables.h"
#include "world/draw/hud.h"
#include "world/draw/shadow_pass.h"

namespace {

constexpr uint32_t kGrey = 0x808080;

// A grey 8 x 8 enemy image on a black screen; world (0, 0) is screen (320, 240).
class WorldDrawTest : public HeadlessPlatformTest {
protected:
    void SetUp() override {
        HeadlessPlatformTest::SetUp();
        std::destroy_at(&game);
        std::construct_at(&game);
        buildTrigTables();
        resetAllEnemies();
        writeImage(path("grey.png"), 8, 8, std::vector<uint32_t>(64, 0xFF000000 | kGrey));
        game.images.enemyImages[0][0] = loadImage(path("grey.png").c_str());
        ASSERT_GT(game.images.enemyImages[0][0], 0);
        setDrawTarget(kBackBuffer);
        clearDrawTarget();
    }
    Enemy& placeEnemy(int slot, double x, double y) {
        Enemy& e = enemies[slot];
        e.state = 2;
        e.x = x;
        e.y = y;
        e.visibleMargin = 32;
        return e;
    }
};

}  // namespace

// The flash adds the image again: white at full health, red-only as the enemy weakens.
TEST_F(WorldDrawTest, HitFlashIsWhiteAtFullHealthAndRedWhenWeak) {
    struct Case {
        int32_t hitPoints;
        uint32_t expected;
    };
    // Flash 128 fades to 112 before drawing: 128 + 128 x 112 / 255 = 184 on lit channels.
    const Case cases[] = {{100, 0xB8B8B8}, {0, 0xB88080}};
    for (const Case& c : cases) {
        clearDrawTarget();
        Enemy& e = placeEnemy(0, 0, 0);
        e.hitPoints = c.hitPoints;
        e.maxHitPoints = 100;
        e.hitFlash = 128;
        drawEnemy(e);
        EXPECT_EQ(e.hitFlash, 112);
        EXPECT_EQ(e.onScreen, 1);
        EXPECT_TRUE(colourNear(readTargetPixel(320, 240), c.expected, 3)) << c.hitPoints;
    }
    EXPECT_EQ(hitFlashTint(50, 100), 127);
    EXPECT_EQ(hitFlashTint(-5, 100), 0);
    EXPECT_EQ(hitFlashTint(5, 0), 255);
}

TEST_F(WorldDrawTest, EnemiesOffScreenOrWithoutImageAreNotDrawn) {
    Enemy& off = placeEnemy(0, 400, 0);
    drawEnemy(off);
    EXPECT_EQ(off.onScreen, 0);
    Enemy& hidden = placeEnemy(1, 0, 0);
    hidden.imageIndex = -1;
    drawEnemy(hidden);
    EXPECT_EQ(hidden.onScreen, 0);
    EXPECT_EQ(readTargetPixel(320, 240), 0u);
}

// Shadows are cast down-left by the enemy's shadow offset, at half strength over the ground.
TEST_F(WorldDrawTest, ShadowPassDarkensTheGroundDownLeftOfTheEnemy) {
    drawBox(0, 0, 640, 480, makeColor(255, 255, 255), 1);
    createShadowTargets();
    Enemy& e = placeEnemy(kEnemyLayerRanges[2].firstSlot, 0, 0);
    e.shadowOffset = 20;
    drawShadowPass(1);
    releaseShadowTargets();
    EXPECT_TRUE(colourNear(readTargetPixel(300, 260), 0x7F7F7F, 3));
    EXPECT_EQ(readTargetPixel(320, 240), 0xFFFFFFu);  // the pass draws no sprite itself
    EXPECT_EQ(readTargetPixel(280, 280), 0xFFFFFFu);
}

TEST_F(WorldDrawTest, SecondShadowPassFadesOutOverOpenSky) {
    createShadowTargets();
    game.map.groundMode = 0;
    game.map.secondShadowAlpha = 128;
    for (int frame = 0; frame < 31; ++frame)
        drawShadowPass(2);
    EXPECT_EQ(game.map.secondShadowAlpha, 4);
    drawBox(0, 0, 640, 480, makeColor(255, 255, 255), 1);
    Enemy& e = placeEnemy(kEnemyLayerRanges[4].firstSlot, 0, 0);
    e.shadowOffset = 20;
    drawShadowPass(2);
    releaseShadowTargets();
    EXPECT_EQ(game.map.secondShadowAlpha, 0);
    EXPECT_EQ(readTargetPixel(300, 260), 0xFFFFFFu);
}

// The pause picture draws the enemies and their shadows as they stand; drawing marks nothing
// on them, and the sky's shadow fade does not move on while paused.
TEST_F(WorldDrawTest, StillPictureDrawsEnemiesWithoutChangingThem) {
    createShadowTargets();
    game.map.groundMode = 0;
    game.map.secondShadowAlpha = 100;
    Enemy& e = placeEnemy(kEnemyLayerRanges[2].firstSlot, 0, 0);
    game.enemyTables.layerCount[2] = static_cast<int16_t>(e.slotIndex + 1);
    e.shadowOffset = 20;
    e.hitFlash = 64;
    e.onScreen = 0;
    drawBox(0, 0, 640, 480, makeColor(255, 255, 255), 1);
    drawWorld(0);
    releaseShadowTargets();
    EXPECT_TRUE(colourNear(readTargetPixel(320, 240), kGrey, 40));
    EXPECT_TRUE(colourNear(readTargetPixel(300, 260), 0x7F7F7F, 3));  // and its shadow
    EXPECT_EQ(e.hitFlash, 64);
    EXPECT_EQ(e.onScreen, 0);
    EXPECT_EQ(game.map.secondShadowAlpha, 100);
}

// The second pass casts the ship's shadow too: its offset left and down of the ship.
TEST_F(WorldDrawTest, SecondShadowPassCastsTheShipsShadow) {
    drawBox(0, 0, 640, 480, makeColor(255, 255, 255), 1);
    createShadowTargets();
    game.map.groundMode = 1;
    game.map.secondShadowAlpha = 128;
    game.ship.tiltFrame = 22;  // level: hull frame 4
    game.images.common.shipFrames[4] = game.images.enemyImages[0][0];
    drawShadowPass(2);
    releaseShadowTargets();
    // The ship at world (-160, 0) is on screen at (160, 240); its shadow 64 further down-left.
    EXPECT_TRUE(colourNear(readTargetPixel(96, 304), 0x7F7F7F, 3));
    EXPECT_EQ(readTargetPixel(160, 240), 0xFFFFFFu);
}
