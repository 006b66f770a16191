// Stage 8's borer: its set-up from the boss table with its core holding the fight's hit points,
// the three phases as the core weakens and what each fires, the lull at each change, its
// time-out and its fall through its core.
#include "enemies/enemy_actions.h"
#include "stages/stage08/stage08_world.h"

namespace {

constexpr int32_t kThreeMinutes = 10800;
constexpr int kCore = 0;
constexpr int kHatch = 2;
constexpr int kTurret = 3;
constexpr int kLull = 70;
constexpr int32_t kAimed = 13;
constexpr int32_t kFan = 4;
constexpr int32_t kRing = 12;

class Stage8BossTest : public Stage8World {
protected:
    int rocksFallen() {
        int n = 0;
        for (const Enemy& e : enemies)
            if (e.state != 0 && e.age == 1 && e.kind == kRockKind) ++n;
        return n;
    }
};

// Three minutes, the stage target, the engine's catch and loop; the hull has no hit circles,
// the core holds the table's hit points.
TEST_F(Stage8BossTest, SetsItselfUpFromTheBossTable) {
    Enemy& boss = driveIn();
    const EnemyPart& core = over(boss, kCore);
    int32_t hitPoints = 0;
    int32_t maxHitPoints = 0;
    int32_t score = 0;
    setHitPointsFromBase(core.rankAtSpawn, 22000, hitPoints, maxHitPoints, score);
    EXPECT_EQ(core.maxHitPoints, maxHitPoints);
    EXPECT_EQ(core.kind, 27);
    EXPECT_EQ(core.imageIndex, 0);
    EXPECT_EQ(boss.isStageTarget, 1);
    EXPECT_EQ(boss.timeLimit, kThreeMinutes - frames);
    EXPECT_EQ(boss.hitRadius[0], -1);
    EXPECT_EQ(engineStarts, 1);
    EXPECT_TRUE(engineKept);
    EXPECT_NEAR(boss.x, 200.0, 3.0);
}

// The phases follow the core's hit points; each change catches the engine and opens with a
// lull in which nothing fires and the core cannot be worn down. Grinding fires aimed bursts,
// quarrying brings rocks down and throws fans, the furnace opens its hatch and throws rings.
TEST_F(Stage8BossTest, PhasesFollowTheCoreAndEachFiresItsOwnPattern) {
    Enemy& boss = driveIn();
    EnemyPart& core = over(boss, kCore);
    run(kLull + 300);
    EXPECT_GT(fired[kAimed], 0);
    EXPECT_EQ(fired[kFan] + fired[kRing], 0);

    const struct {
        int32_t thirds;
        int32_t phase;
        bool aimed, fans, rings, rocks;
        int32_t hatchImage;
    } steps[] = {{2, 1, false, true, false, true, 4}, {1, 2, true, false, true, false, 5}};
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "phase " << step.phase);
        engineStarts = 0;
        core.hitPoints = core.maxHitPoints * step.thirds / 3;
        frame();
        EXPECT_EQ(boss.workInt1, step.phase);
        EXPECT_EQ(engineStarts, 1);
        const int32_t entered = core.hitPoints;
        core.hitPoints = entered - 500;
        frame();
        EXPECT_EQ(core.hitPoints, entered) << "worn down in the lull";
        fired.fill(0);
        run(kLull - 3);
        EXPECT_EQ(firedTotal(), 0) << "the lull";
        int rocks = 0;
        for (int i = 0; i < 500; ++i) {
            frame();
            rocks += rocksFallen();
        }
        EXPECT_EQ(fired[kAimed] > 0, step.aimed);
        EXPECT_EQ(fired[kFan] > 0, step.fans);
        EXPECT_EQ(fired[kRing] > 0, step.rings);
        EXPECT_EQ(rocks > 0, step.rocks);
        EXPECT_EQ(over(boss, kHatch).imageIndex, step.hatchImage);
    }
}

// A turret shot away stays on the hull as its wreck and fires no more.
TEST_F(Stage8BossTest, TurretShotAwayStaysAsAWreck) {
    Enemy& boss = driveIn();
    EnemyPart& turret = over(boss, kTurret);
    turret.hitPoints = 1;
    placeShot(0, turret.x, turret.y, 10);
    frame();
    resetShots();
    frame();
    EXPECT_EQ(turret.state, 2);
    EXPECT_EQ(turret.imageIndex, 1);
    EXPECT_EQ(turret.hitClass, 0);
    EXPECT_EQ(boss.state, 2);
}

// Undamaged, it stops when its three minutes are up and leaves without score; the stage target
// is gone.
TEST_F(Stage8BossTest, TimeUpItBacksOffAndLeavesWithoutScore) {
    game.enemyTables.stageTargetsRemaining = 1;
    Enemy& boss = driveIn();
    while (boss.timeLimit > 0)
        frame();
    EXPECT_EQ(frames, kThreeMinutes);
    bool left = false;
    while (boss.state == 2 && frames < kThreeMinutes + 1500) {
        frame();
        left = left || boss.workShort == 101;
    }
    EXPECT_TRUE(left);
    EXPECT_EQ(boss.state, 0);
    EXPECT_EQ(game.play.values.score, 0);
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 0);
}

// Its core shot out, the boss falls: the score, its wreck, the stage target gone, the engine
// silent, the wreck riding away with the ground.
TEST_F(Stage8BossTest, CoreShotOutBringsTheBossDown) {
    game.enemyTables.stageTargetsRemaining = 1;
    Enemy& boss = driveIn();
    EnemyPart& core = over(boss, kCore);
    const int32_t score = core.scoreValue;
    core.hitPoints = 5;
    placeShot(0, core.x, core.y, 10);
    frame();
    resetShots();
    frame();  // the core passes its destruction on
    frame();  // which the hull then takes
    EXPECT_GE(game.play.values.score, score);
    EXPECT_EQ(boss.state, 5);
    EXPECT_EQ(boss.imageIndex, 1);
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 0);
    frame();
    EXPECT_FALSE(engineKept);
    game.map.scrollSpeed = -1.0;
    const double x = boss.x;
    frame();
    EXPECT_EQ(boss.x, x - 1.0);
}

}  // namespace
