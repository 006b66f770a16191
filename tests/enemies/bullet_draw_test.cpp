/*
 * Tests how enemy bullets and missiles are drawn on a headless platform. Each case puts one bullet
 * or missile into freshly reset tables, draws both tables, then reads back one pixel of the back
 * buffer. The fixture loads a single grey image into the cells the helpers select, on a black
 * screen, so any grey pixel must come from those cells.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "platform/headless_fixture.h"
#include "shell/game_globals.h"
#include "world/math/trig_tables.h"
#include "world/missiles/missiles.h"

namespace {

constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kBlack = 0x000000;

// Grey 8 x 8 images in the cells the tests draw, on a black screen; world (0, 0) is screen
// (320, 240).
class BulletDrawTest : public HeadlessPlatformTest {
protected:
    void SetUp() override {
        HeadlessPlatformTest::SetUp();
        // Destroying and rebuilding the globals gives each test default state instead of whatever
        // an earlier test left behind.
        std::destroy_at(&game);
        std::construct_at(&game);
        buildTrigTables();
        resetAllBullets();
        resetMissiles();
        // The opaque alpha byte is set so that drawn pixels match kGrey once pixel() masks the
        // alpha off.
        writeImage(path("grey.png"), 8, 8, std::vector<uint32_t>(64, 0xFF000000 | kGrey));
        const int grey = loadImage(path("grey.png").c_str());
        ASSERT_GT(grey, 0);
        game.images.bulletImages[4][4] = grey;
        game.images.enemyLaserImages[1][0] = grey;
        game.images.missileSheets[0][4] = grey;
        setDrawTarget(kBackBuffer);
        clearDrawTarget();
    }

    static EnemyBullet& flyingBullet(double x, double y) {
        EnemyBullet& b = *fireBullet(4, x, y, 0.0, 0.0, 0);
        // State 2 with muzzle frame 4 skips set-up and the muzzle flash, so the body is drawn on
        // the first draw call.
        b.state = 2;
        b.muzzleFrame = 4;
        return b;
    }
    static Missile& flyingMissile(double x, double y) {
        Missile& m = missiles[spawnMissile(kStraightMissile, x, y, 0)];
        m.state = 2;
        m.frame = 4;
        m.hitMargin = 32.0;
        return m;
    }
    // Masking to 24 bits drops the alpha byte, so results can be compared with kGrey and kBlack.
    static uint32_t pixel(int x, int y) { return readTargetPixel(x, y) & 0xFFFFFF; }
};

}  // namespace

TEST_F(BulletDrawTest, BulletsShowTheirImageAndABeamItsBandFromMuzzleToEnd) {
    struct Case {
        const char* name;
        std::function<void()> place;
        int x, y;  // screen pixel that shows grey, or stays black
        bool lit;
    };
    const Case cases[] = {
        {"the body", [] { flyingBullet(0.0, 0.0); }, 320, 240, true},
        {"no image", [] { flyingBullet(0.0, 0.0).animFrame = -1; }, 320, 240, false},
        {"faded out", [] { flyingBullet(0.0, 0.0).blendParam = 0; }, 320, 240, false},
        {"the band",
         [] {
             // The bullet sits at world x -100 and its band ends at x 100, so the band crosses the
             // screen centre. With animFrame -1 the body is not drawn, and the pixel 2 below the
             // centre can only come from the band, which is 4 wide.
             EnemyBullet& b = flyingBullet(-100.0, 0.0);
             b.animFrame = -1;
             b.markImage = 1;
             b.markWidth = 4;
             b.markX = 100.0;
             b.markY = 0.0;
         },
         320, 242, true},
        {"not past its end",
         [] {
             EnemyBullet& b = flyingBullet(-100.0, 0.0);
             b.markImage = 1;
             b.markWidth = 4;
             b.markX = 100.0;
             b.markY = 0.0;
         },
         440, 240, false},
        {"a missile", [] { flyingMissile(0.0, 0.0); }, 320, 240, true},
        {"a missile no larger than its image", [] { flyingMissile(0.0, 0.0); }, 330, 240, false},
        {"handed to a part before its set-up",
         [] {
             EnemyBullet& b = flyingBullet(0.0, 0.0);
             // The bullet stays in state 1 with a grey image at muzzle frame 0, yet it is expected
             // to draw nothing.
             b.state = 1;
             b.muzzleFrame = 0;
             game.images.bulletImages[4][0] = game.images.bulletImages[4][4];
             attachBulletToPart(&b, enemyParts[7], 0.0, 0.0, 0);
         },
         320, 240, false},
    };
    for (const Case& c : cases) {
        // Each case resets both tables and the screen, so no bullet from an earlier case can light
        // the pixel.
        resetAllBullets();
        resetMissiles();
        clearDrawTarget();
        c.place();
        drawEnemyBullets();
        drawMissiles();
        const uint32_t shown = pixel(c.x, c.y);
        EXPECT_TRUE(c.lit ? colourNear(shown, kGrey, 3) : shown == kBlack) << c.name;
    }
}

// The pause picture draws the tables as they stand: nothing fades, nothing moves.
TEST_F(BulletDrawTest, TheStillPictureChangesNothing) {
    Missile& m = flyingMissile(0.0, 0.0);
    m.hitFlash = 128;
    EnemyBullet& b = flyingBullet(10.0, 0.0);
    // Copies are taken before drawing, and memcmp then checks every byte of each record.
    const Missile missileBefore = m;
    const EnemyBullet bulletBefore = b;
    drawMissiles();
    drawEnemyBullets();
    EXPECT_EQ(std::memcmp(&m, &missileBefore, sizeof m), 0);
    EXPECT_EQ(std::memcmp(&b, &bulletBefore, sizeof b), 0);
}

// Kind routines and stage code may leave any value in these fields: drawing never reads
// outside the image tables.
TEST_F(BulletDrawTest, ValuesOutsideTheImageTablesDrawNothing) {
    EnemyBullet& b = flyingBullet(0.0, 0.0);
    // Each index here lies outside its image table, in both directions; the second bullet covers
    // negative values.
    b.kind = 99;
    b.animFrame = 9999;
    b.muzzleFrame = -5;
    b.trailRow = 300;
    b.trailImage = 400;
    b.markImage = 7;
    b.markX = 50.0;
    EnemyBullet& negative = flyingBullet(0.0, 0.0);
    negative.kind = -3;
    negative.trailRow = -2;
    negative.muzzleFrame = 2;
    Missile& m = flyingMissile(0.0, 0.0);
    m.missileKind = 9;
    m.frame = 99;
    Missile& n = flyingMissile(0.0, 0.0);
    n.frame = -1;
    drawEnemyBullets();
    drawMissiles();
    EXPECT_EQ(pixel(320, 240), kBlack);
}
