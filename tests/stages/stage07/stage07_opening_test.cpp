// Stage 7's opening: the ship on auto-pilot with the long flame over open sky, the earth and
// the first formation on the opening's 108th frame, the hand-over; and the keeper that puts
// the sky, the flame and the earth back after a restart, but leaves the opening alone.
#include "enemies/enemy_world.h"
#include "shell/resets.h"
#include "world/map/map_spawn.h"

namespace {

constexpr int32_t kKeeperCode = 3;  // layer 0, stage kind 27
constexpr int32_t kCraftKind = 25;
constexpr int32_t kOpeningKind = 33;
constexpr int32_t kEarthKind = 34;

class Stage7OpeningTest : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.play.stage = 7;
        std::fill(&game.map.spawnKinds[0][0], &game.map.spawnKinds[0][0] + kMapRows * kMapColumns,
                  -1);  // a map with no placements
        game.map.groundMode = 1;
        game.map.showBackdrop = 0;
        game.scene.sceneFrame = 1;
    }

    // The game frame's order: the enemies, then the scroll.
    static void frame() {
        enemyFrame();
        updateScroll();
        game.scene.sceneFrame += 1;
    }

    static int count(int32_t kind, int16_t image = -1) {
        int n = 0;
        for (const Enemy& e : enemies) {
            if (e.state != 0 && e.kind == kind && (image < 0 || e.imageIndex == image)) ++n;
        }
        return n;
    }
};

TEST_F(Stage7OpeningTest, ClimbsOnAutoPilotAndBringsTheEarthOnItsHundredAndEighthFrame) {
    updateScroll();  // the stage's first frame spawns the controller
    ASSERT_EQ(count(kOpeningKind), 1);
    EXPECT_EQ(game.map.scrollSpeed, 0.0);
    EXPECT_EQ(game.map.checkpointIndex, 1) << "a restart must not open again";
    int earthFrame = -1;
    int formationFrame = -1;
    int handOver = -1;
    // Frames counted as the controller counts them: its first frame is frame 1.
    for (int f = 1; f <= 400 && handOver < 0; ++f) {
        frame();
        if (f == 1) {
            EXPECT_EQ(ship().controlMode, 1);
            EXPECT_EQ(game.map.groundMode, 0);
            EXPECT_EQ(game.map.showBackdrop, 1);
            EXPECT_EQ(ship().forcedFlameSize, 5);
            EXPECT_LT(ship().playerX, -320.0) << "the ship starts below the screen";
        }
        if (earthFrame < 0 && count(kEarthKind, 0) > 0) earthFrame = f;
        if (formationFrame < 0 && count(kCraftKind) > 0) formationFrame = f;
        if (earthFrame < 0) {
            ASSERT_EQ(game.map.scrollSpeed, 0.0) << f;
        }
        if (handOver < 0 && ship().controlMode == 0) handOver = f;
    }
    EXPECT_EQ(earthFrame, 108);
    EXPECT_EQ(formationFrame, 108);
    EXPECT_EQ(count(kCraftKind), 5);
    EXPECT_GT(handOver, earthFrame);
    EXPECT_EQ(count(kOpeningKind), 0) << "the controller leaves with the hand-over";
    EXPECT_EQ(ship().playerX, -160.0);
    EXPECT_LT(game.map.scrollSpeed, 0.0);
    EXPECT_EQ(ship().forcedFlameSize, 5) << "the long flame stays for the stage";
    EXPECT_EQ(count(kEarthKind, 0), 1);
}

TEST_F(Stage7OpeningTest, TheKeeperRestoresTheSkyOnlyWhenNoOpeningRuns) {
    const struct {
        bool opening;
        double scrollX;
        int earths;
    } cases[] = {
        {false, -320.0, 1},   // restarted early: the earth is still in sight
        {false, -9000.0, 0},  // far on: it has sunk away
        {true, 0.0, 0},       // the stage's start: the opening brings it on its own frame
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "opening " << c.opening << " at " << c.scrollX);
        game.ship.forcedFlameSize = 5;
        resetEntityTables();  // a restart: the imposed flame goes with the rest
        EXPECT_EQ(ship().forcedFlameSize, -1);
        game.map.groundMode = 1;
        game.map.showBackdrop = 0;
        game.map.scrollX = c.scrollX;
        if (c.opening) spawn(97, 0.0, 0.0);
        spawn(kKeeperCode, 0.0, 0.0);
        enemyFrame();
        enemyFrame();
        EXPECT_EQ(count(kEarthKind, 0), c.earths);
        EXPECT_EQ(count(27), 0) << "the keeper acts once";
        EXPECT_EQ(game.map.groundMode, 0);
        EXPECT_EQ(game.map.showBackdrop, 1);
        EXPECT_EQ(ship().forcedFlameSize, 5);
    }
}

}  // namespace
