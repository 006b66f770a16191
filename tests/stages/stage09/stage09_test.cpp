// Stage 9's cast and boss: each flyer fires what it should, the generators send what their
// variant says, and the boss's phases, time-out and fall.
#include <array>

#include "enemies/enemy_world.h"
#include "enemies/part_operations.h"
#include "stages/stage_rules.h"

namespace {

constexpr int32_t kBossCode = 0;  // layer 0, stage kind 24
constexpr int32_t kNeedle = 16;
constexpr int32_t kOrb = 17;

class Stage9Test : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.play.stage = 9;
        game.ship.playerX = 60.0;
        game.ship.playerY = 0.0;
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
    void run(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    int enemiesOfKind(int32_t kind) const {
        int n = 0;
        for (const Enemy& e : enemies) n += e.state != 0 && e.kind == kind ? 1 : 0;
        return n;
    }

    std::array<int, kBulletKinds> fired{};
    int frames = 0;
};

// Every flyer of the stage fires its own bullet within its first seconds on the screen.
TEST_F(Stage9Test, EachFlyerFiresItsBullet) {
    struct Case {
        const char* name;
        int32_t code;
        double x;
        double y;
        int32_t bullet;
    };
    const Case cases[] = {
        {"lancer", 92, 300.0, -40.0, kNeedle},
        {"gunboat", 93, 300.0, 40.0, kNeedle},
        {"cruiser", 94, 300.0, -60.0, kOrb},
        {"mine", 95, 300.0, 60.0, kNeedle},
    };
    for (const Case& c : cases) {
        SetUp();
        spawn(c.code, c.x, c.y);
        run(400);
        EXPECT_GT(fired[c.bullet], 0) << c.name;
    }
}

// A squadron generator sends as many lancers as its variant says and frees itself; an unknown
// variant sends none.
TEST_F(Stage9Test, SquadronGeneratorSendsItsCount) {
    const struct {
        int16_t variant;
        int lancers;
    } cases[] = {{0, 5}, {1, 6}, {2, 8}, {7, 0}};
    for (const auto& c : cases) {
        SetUp();
        Enemy& g = spawn(2, 200.0, 0.0, 0, c.variant);  // layer 0, kind 26
        int seen = 0;
        for (int i = 0; i < 120 && g.state != 0; ++i) {
            frame();
            seen = enemiesOfKind(28);
        }
        EXPECT_EQ(g.state, 0) << c.variant;
        EXPECT_EQ(seen, c.lancers) << c.variant;
    }
}

// The boss: its table row at set-up, a phase change at two thirds and one third of its hit
// points with the guns holding fire through the warning, the nose cannon opening for the rings.
TEST_F(Stage9Test, BossChangesPhaseAtThirdsAndWarnsFirst) {
    Enemy& boss = spawn(kBossCode, 0.0, 0.0);
    frame();
    EXPECT_EQ(boss.timeLimit, 10800);
    EXPECT_EQ(boss.isStageTarget, 1);
    EXPECT_GT(boss.maxHitPoints, 0);
    while (boss.workShort != 1 && frames < 600) frame();
    run(200);
    EXPECT_GT(fired[kNeedle], 0);
    EXPECT_EQ(fired[kOrb], 0);
    const int32_t thresholds[] = {boss.maxHitPoints * 2 / 3 - 1, boss.maxHitPoints / 3 - 1};
    for (int32_t phase = 1; phase <= 2; ++phase) {
        boss.hitPoints = thresholds[phase - 1];
        fired = {};
        run(60);
        EXPECT_EQ(boss.workInt1, phase);
        EXPECT_EQ(fired[kNeedle] + fired[kOrb], 0) << "no fire while it warns, phase " << phase;
        run(300);
        EXPECT_GT(fired[kOrb], 0) << phase;
    }
}

TEST_F(Stage9Test, BossLeavesWhenItsTimeRunsOut) {
    Enemy& boss = spawn(kBossCode, 0.0, 0.0);
    while (boss.workShort != 1 && frames < 600) frame();
    boss.timeLimit = 1;
    run(400);
    EXPECT_EQ(boss.state, 0);
}

// Shot down it counts as fallen at once, burns while it sinks, then breaks up.
TEST_F(Stage9Test, BossFallsThenBreaksUp) {
    Enemy& boss = spawn(kBossCode, 0.0, 0.0);
    while (boss.workShort != 1 && frames < 600) frame();
    boss.state = 3;
    frame();
    EXPECT_EQ(boss.state, kStateFallenTarget);
    EXPECT_EQ(boss.hitClass, 0);
    run(200);
    EXPECT_EQ(boss.state, 0);
}

}  // namespace
