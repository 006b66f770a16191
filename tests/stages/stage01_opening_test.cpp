// The stage's opening: the ship is catapulted off the carrier, the scroll leaps forward, and the
// carrier lets the runway loop go once the view runs inside it.
#include <algorithm>

#include "enemies/enemy_world.h"
#include "world/map/map_spawn.h"

namespace {

class CarrierLaunchTest : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        std::fill(&game.map.spawnKinds[0][0], &game.map.spawnKinds[0][0] + kMapRows * kMapColumns,
                  -1);  // a map with no placements
        game.map.loopStart[0] = 0;
        game.map.loopEnd[0] = 40;  // the runway: columns 0..39
        game.map.scrollSpeed = game.map.targetScrollSpeed = -1.0;
        game.scene.sceneFrame = 1;
    }

    // The game frame's order: the enemies, then the scroll.
    static void frame() {
        enemyFrame();
        updateScroll();
        game.scene.sceneFrame += 1;
    }

    static Enemy* carrier() {
        for (Enemy& e : enemies) {
            if (e.state != 0 && e.kind == 25) return &e;
        }
        return nullptr;
    }
};

TEST_F(CarrierLaunchTest, LaunchesTheShipOnceAndReleasesTheRunway) {
    updateScroll();  // the stage's first frame spawns the carrier
    EXPECT_EQ(game.map.checkpointIndex, 1) << "a restart must not launch again";
    ASSERT_NE(carrier(), nullptr);
    frame();
    frame();
    EXPECT_EQ(ship().controlMode, 1);
    EXPECT_EQ(game.map.targetScrollSpeed, -4.8);
    EXPECT_EQ(ship().jetFrame, -1);
    EXPECT_EQ(ship().shipAlpha, 0);

    int launchFrame = -1;
    int controlFrame = -1;
    int releaseFrame = -1;
    for (int f = 3; f < 2000 && carrier() != nullptr; ++f) {
        frame();
        if (launchFrame < 0 && game.map.targetScrollSpeed == -16.0) launchFrame = f;
        if (controlFrame < 0 && ship().controlMode == 0) controlFrame = f;
        if (releaseFrame < 0 && game.map.loopState[0] != 0) releaseFrame = f;
        // The carrier holds its place on the screen until the catapult fires.
        if (launchFrame < 0) {
            ASSERT_NEAR(carrier()->x, -166.0, 1e-9) << f;
        }
    }
    // Counting from its first frame after the set-up, the hatch opens on the 80th, shows its
    // last image 15 frames later, and the catapult fires on the 64th frame the carrier sees it.
    EXPECT_EQ(launchFrame, 81 + 15 + 63);
    EXPECT_GT(controlFrame, launchFrame);
    EXPECT_GE(releaseFrame, controlFrame);
    EXPECT_EQ(carrier(), nullptr);
    EXPECT_EQ(game.map.targetScrollSpeed, -1.0);
}

}  // namespace
