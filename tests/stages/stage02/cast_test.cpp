// Stage 2's cast beside the boss: the river gunboat's two roles and its gun, the generators'
// waves and gap fillers, and whatever a map may place in the stage.
#include <algorithm>
#include <cmath>
#include <vector>

#include "enemies/enemy_world.h"
#include "stages/stage_rules.h"

namespace {

constexpr int32_t kGunboatCode = 89;    // layer 2, stage kind 25
constexpr int32_t kGeneratorCode = 2;   // layer 0, stage kind 26
constexpr int32_t kReserveCode = 3;     // layer 0, stage kind 27
constexpr int32_t kWalkerCode = 171;    // layer 4, the six-legged walker
constexpr int32_t kGunboatKind = 25;
constexpr int32_t kSmallFighterKind = 15;
constexpr int32_t kSixLeggedKind = 11;
constexpr int kLayer2 = 2;
constexpr int kLayer4 = 4;

class Stage2CastTest : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.play.stage = 2;
        game.map.scrollSpeed = -1.0;
        blinkShip();
    }
    void frame() {
        blinkShip();
        enemyFrame();
        for (EnemyBullet& b : enemyBullets)
            if (b.state != 0) ++bullets;
        resetAllBullets();
    }
    // Enemies of a kind in a layer, in slot order.
    static std::vector<Enemy*> ofKind(int layer, int32_t kind) {
        std::vector<Enemy*> found;
        const EnemyLayerRange range = kEnemyLayerRanges[layer];
        for (int slot = range.firstSlot; slot < range.firstSlot + range.slotCount; ++slot)
            if (enemies[slot].state != 0 && enemies[slot].kind == kind)
                found.push_back(&enemies[slot]);
        return found;
    }
    int bullets = 0;
};

// A runner overtakes the ship at 1.8 pixels a frame over the scroll; a holder drifts with the
// current until x 150, holds its place for 360 frames, then lets the current take it. Any
// other image runs.
TEST_F(Stage2CastTest, GunboatsRunOrHoldAgainstTheCurrent) {
    const struct {
        int16_t image;
        double startX;
        double screenStepEarly;  // x change per frame once settled, first stretch
        double screenStepLate;   // after 500 frames
    } cases[] = {
        {0, -300.0, 1.8, 1.8},
        {7, -300.0, 1.8, 1.8},
        {1, 300.0, -1.0, -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        resetAllEnemies();
        resetAllParts();
        resetEnemyLayerCounts();
        Enemy& boat = spawn(kGunboatCode, c.startX, 0.0, 0, c.image);
        for (int i = 0; i < 100; ++i)
            frame();
        double x = boat.x;
        frame();
        EXPECT_NEAR(boat.x - x, c.screenStepEarly, 1e-9);
        EXPECT_GE(listedPartState(boat, PartList::Under, 0), 2);  // its exhaust
        if (c.image != 1) continue;
        while (boat.x >= 150.0)
            frame();
        int held = 0;
        for (int i = 0; i < 600; ++i) {
            x = boat.x;
            frame();
            held += std::fabs(boat.x - x) < 1e-6 ? 1 : 0;
        }
        EXPECT_NEAR(held, 360, 30);  // it brakes in and out of the hold
        EXPECT_LT(boat.x, 60.0);     // then the current takes it
    }
}

// The gunboat's turret fires bursts of three at the player, but holds its fire close to it.
TEST_F(Stage2CastTest, TheGunboatFiresBurstsButNotPointBlank) {
    spawn(kGunboatCode, 200.0, 0.0, 0, 1);
    for (int i = 0; i < 300; ++i)
        frame();
    EXPECT_GT(bullets, 0);
    EXPECT_EQ(bullets % 3, 0);
    resetAllEnemies();
    resetAllParts();
    resetEnemyLayerCounts();
    bullets = 0;
    Enemy& close = spawn(kGunboatCode, ship().playerX + 30.0, ship().playerY, 0, 1);
    for (int i = 0; i < 100; ++i) {
        close.x = ship().playerX + 30.0;
        frame();
    }
    EXPECT_EQ(bullets, 0);
}

// A convoy generator waits for its column to come on screen, then sends its wave at its
// pace and frees itself; an unknown variant sends the convoy.
TEST_F(Stage2CastTest, ConvoyGeneratorsSendTheirWaves) {
    const struct {
        int16_t variant;
        int layer;
        int32_t kind;
        std::vector<int> frames;
        double fromX;
        double sideStep;
    } cases[] = {
        {0, kLayer2, kGunboatKind, {20, 90, 160}, -384.0, 0.0},
        {5, kLayer2, kGunboatKind, {20, 90, 160}, -384.0, 0.0},
        {1, kLayer2, kSmallFighterKind, {20, 44, 68, 92}, 352.0, 56.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        resetAllEnemies();
        resetAllParts();
        resetEnemyLayerCounts();
        Enemy& generator = spawn(kGeneratorCode, 340.0, 100.0, 0, c.variant);
        std::vector<int> seenFrames;
        std::vector<double> rows;
        std::vector<const Enemy*> seen;
        for (int f = 0; f < 300; ++f) {
            frame();
            for (const Enemy* e : ofKind(c.layer, c.kind)) {
                if (std::find(seen.begin(), seen.end(), e) != seen.end()) continue;
                seen.push_back(e);
                seenFrames.push_back(f);
                rows.push_back(e->y);
            }
        }
        EXPECT_EQ(seenFrames, c.frames);
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_NEAR(std::fabs(rows[i] - 100.0), c.sideStep, 1e-9) << i;
        EXPECT_EQ(generator.state, 0);
    }
}

// A reserve generator acts once: a walker where none is left, a gunboat where none is left.
TEST_F(Stage2CastTest, ReserveGeneratorsFillOnlyAGap) {
    const struct {
        int16_t variant;
        int32_t presentCode;  // what is already there; 0 for nothing
        int layer;
        int32_t kind;
        size_t expected;
    } cases[] = {
        {0, 0, kLayer4, kSixLeggedKind, 1},
        {0, kWalkerCode, kLayer4, kSixLeggedKind, 1},
        {1, 0, kLayer2, kGunboatKind, 1},
        {1, kGunboatCode, kLayer2, kGunboatKind, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " with " << c.presentCode);
        resetAllEnemies();
        resetAllParts();
        resetEnemyLayerCounts();
        if (c.presentCode != 0) {
            spawn(c.presentCode, 100.0, -200.0);
            frame();
        }
        Enemy& reserve = spawn(kReserveCode, 200.0, 0.0, 0, c.variant);
        frame();
        frame();
        EXPECT_EQ(reserve.state, 0);
        EXPECT_EQ(ofKind(c.layer, c.kind).size(), c.expected);
    }
}

// Whatever a map places in stage 2, in any layer and with any image, runs without harm: the
// stage kinds without a handler here just wait to be removed.
TEST_F(Stage2CastTest, NothingAMapPlacesBreaksTheStage) {
    for (int32_t kind = 24; kind <= 34; ++kind) {
        for (int32_t layerBase : {0, 32}) {
            for (int16_t image : {0, 1, 3, 9, 15}) {
                resetAllEnemies();
                resetAllParts();
                resetEnemyLayerCounts();
                spawn(layerBase + kind - 24, 200.0, 0.0, 512, image);
                for (int i = 0; i < 240; ++i)
                    frame();
            }
        }
    }
    SUCCEED();
}

}  // namespace
