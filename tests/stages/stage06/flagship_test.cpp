// Stage 6's flagship: it flies in and holds station, its attack phases follow its hit points
// with a pause while it changes shape, it climbs away without a score when its time is up, and
// shot down it burns, sinks and ends the stage.
#include <array>

#include "enemies/enemy_world.h"
#include "enemies/part_operations.h"
#include "stages/stage_rules.h"

namespace {

constexpr int32_t kFlagshipCode = 232;  // layer 5, stage kind 24
constexpr int32_t kThreeMinutes = 10800;

class FlagshipTest : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.play.stage = 6;
        game.options.seVolume = 50;
    }

    // One frame of the enemy layers; the bullets fired are tallied by kind and taken off.
    void frame() {
        enemyFrame();
        for (EnemyBullet& b : enemyBullets) {
            if (b.state != 0 && b.kind >= 0 && b.kind < kBulletKinds) fired[b.kind] += 1;
        }
        resetAllBullets();
        ++frames;
    }

    void runUntil(const Enemy& boss, int limit, bool (*done)(const Enemy&)) {
        while (!done(boss) && frames < limit)
            frame();
    }

    std::array<int, kBulletKinds> fired{};
    int frames = 0;
};

TEST_F(FlagshipTest, FliesInAndHoldsStation) {
    Enemy& boss = spawn(kFlagshipCode, 0.0, -10.0);
    frame();
    ASSERT_EQ(boss.state, 2);
    EXPECT_EQ(boss.isStageTarget, 1);
    EXPECT_EQ(boss.timeLimit, kThreeMinutes - 1);
    runUntil(boss, 900, [](const Enemy& b) { return b.workShort == 1; });
    EXPECT_EQ(boss.workShort, 1);
    EXPECT_NEAR(boss.x, 220.0, 16.0);
}

}  // namespace
