// Stage 3's runway boss: its set-up from the boss table, the three phases as its hit points
// fall and what each one fires, the lunges of the last phase, its engine, its time-out and its
// fall.
#include <cmath>

#include "enemies/enemy_actions.h"
#include "stages/stage03/stage03_world.h"

namespace {

constexpr int32_t kTwoMinutes = 7200;
constexpr int32_t kPellet = 5;
constexpr int kArmour = 2;
constexpr int kTurret = 3;
constexpr int kFirstHatch = 4;
constexpr int kLull = 60;

class Stage3BossTest : public Stage3World {
protected:
    // Frames until the phase's lull is over, with the tallies cleared.
    void pastTheLull() {
        run(kLull);
        fired.fill(0);
    }
    // Whether a shot at (x, y) takes hit points off the boss.
    bool shotHurts(Enemy& boss, double x, double y) {
        const int32_t before = boss.hitPoints;
        placeShot(0, x, y, 10);
        frame();
        resetShots();
        return boss.hitPoints < before;
    }
};

// It takes the runway's centre line, two minutes, the stage target and its hit points from the
// table; it catches its engine as it arrives and keeps the engine loop running.
TEST_F(Stage3BossTest, SetsItselfUpFromTheBossTable) {
    Enemy& boss = driveIn();
    int32_t hitPoints = 0;
    int32_t maxHitPoints = 0;
    int32_t score = 0;
    setHitPointsFromBase(boss.rankAtSpawn, 25600, hitPoints, maxHitPoints, score);
    EXPECT_EQ(boss.maxHitPoints, maxHitPoints);
    EXPECT_EQ(boss.scoreValue, score);
    EXPECT_EQ(boss.isStageTarget, 1);
    EXPECT_EQ(boss.timeLimit, kTwoMinutes - frames);
    EXPECT_EQ(boss.y, 0.0);
    EXPECT_EQ(engineStarts, 1);
    EXPECT_TRUE(engineKept);
    EXPECT_NEAR(boss.x, 170.0, 3.0);
}

// Its phases follow its hit points; each change catches the engine and begins with a lull in
// which nothing fires. The siege fires twin ion shots and pellet fans, the exposed core ion
// streams with the hatches shut, the rampage blows the hatches off.
TEST_F(Stage3BossTest, PhasesFollowItsHitPointsAndEachFiresItsOwnPattern) {
    Enemy& boss = driveIn();
    pastTheLull();
    run(400);
    EXPECT_GT(fired[kIonShot], 0);
    EXPECT_GT(fired[kPellet], 0);
    EXPECT_EQ(over(boss, kArmour).imageIndex, 1);

    const struct {
        int32_t hitPointsThirds;
        int32_t phase;
        int32_t armourImage;
        bool pellets;
    } steps[] = {{2, 1, 2, false}, {1, 2, 2, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "phase " << step.phase);
        engineStarts = 0;
        boss.hitPoints = boss.maxHitPoints * step.hitPointsThirds / 3;
        frame();
        EXPECT_EQ(boss.workInt1, step.phase);
        EXPECT_EQ(engineStarts, 1);
        fired.fill(0);
        run(kLull - 1);
        EXPECT_EQ(fired[kIonShot] + fired[kPellet], 0) << "the lull";
        run(500);
        EXPECT_EQ(over(boss, kArmour).imageIndex, step.armourImage);
        EXPECT_GT(fired[kIonShot], 20);
        EXPECT_EQ(fired[kPellet] > 0, step.pellets);
    }
    for (int hatch = kFirstHatch; hatch < kFirstHatch + 4; ++hatch)
        EXPECT_EQ(over(boss, hatch).workInt4, 1) << "hatch " << hatch;
}

// Shots hurt it through its turret and sponsons, and through its core only once the armour has
// opened; its hull and engine block only soak them up. In a phase's lull it cannot be worn down
// below what it entered the phase with.
TEST_F(Stage3BossTest, ShotsHurtItOnlyThroughItsGunsAndExposedCore) {
    Enemy& boss = driveIn();
    struct Case {
        const char* name;
        double dx;
        double dy;
        bool hurts;
    };
    const Case siege[] = {
        {"turret", 8, 0, true},         {"sponson", -72, 150, true},
        {"engine block", 110, 0, false}, {"bare hull", 60, 50, false},
        {"shut core", -96, 0, false},
    };
    for (const Case& c : siege)
        EXPECT_EQ(shotHurts(boss, boss.x + c.dx, boss.y + c.dy), c.hurts) << c.name;

    boss.hitPoints = boss.maxHitPoints * 2 / 3;
    frame();
    ASSERT_EQ(boss.workInt1, 1);
    const int32_t entered = boss.hitPoints;
    boss.hitPoints = entered - 500;
    frame();
    EXPECT_EQ(boss.hitPoints, entered) << "worn down in the lull";
    run(kLull);
    EXPECT_TRUE(shotHurts(boss, boss.x - 96, boss.y)) << "exposed core";
}

// In the rampage it stalks, flares its engines (a catch of the engine), charges down the
// runway to about x 0 and backs off again, over and over.
TEST_F(Stage3BossTest, RampageLungesAfterAnnouncingEachCharge) {
    Enemy& boss = driveIn();
    boss.hitPoints = boss.maxHitPoints / 3;
    frame();
    pastTheLull();
    engineStarts = 0;
    double nearest = boss.x;
    double farthestAfter = 0.0;
    int flaredFrames = 0;
    for (int i = 0; i < 700; ++i) {
        frame();
        if (boss.phase == 1) ++flaredFrames;
        nearest = std::min(nearest, boss.x);
        if (nearest < 20.0) farthestAfter = std::max(farthestAfter, boss.x);
        if (boss.phase == 2) {
            EXPECT_GE(flaredFrames, 50) << "a charge comes only after the flare";
        }
    }
    EXPECT_LT(nearest, 20.0);
    EXPECT_GT(farthestAfter, 150.0);
    EXPECT_GE(engineStarts, 2);
}

// Undamaged, it stops when its two minutes are up, backs away up the runway and is freed
// outside the field: no score, no wreck, but the stage target is gone.
TEST_F(Stage3BossTest, TimeUpItBacksAwayAndLeavesWithoutScore) {
    game.enemyTables.stageTargetsRemaining = 1;
    Enemy& boss = driveIn();
    while (boss.timeLimit > 0)
        frame();
    EXPECT_EQ(frames, kTwoMinutes);
    fired.fill(0);
    bool stopped = false;
    while (boss.state == 2 && frames < kTwoMinutes + 1200) {
        frame();
        stopped = stopped || boss.workShort == 101;
        EXPECT_NE(boss.imageIndex, 1);
    }
    EXPECT_TRUE(stopped);
    EXPECT_EQ(boss.state, 0);
    EXPECT_EQ(fired[kIonShot] + fired[kPellet], 0);
    EXPECT_EQ(game.play.values.score, 0);
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 0);
}

// Shot down it scores, turns into its wreck, lets the stage end and rides away with the
// ground; its turret stays on the wreck as a wreck too, and the engine falls silent.
TEST_F(Stage3BossTest, ShotDownItLeavesItsWreckAndEndsTheStage) {
    game.enemyTables.stageTargetsRemaining = 1;
    Enemy& boss = driveIn();
    const int32_t score = boss.scoreValue;
    boss.hitPoints = 5;
    placeShot(0, boss.x, boss.y, 10);
    frame();
    resetShots();
    EXPECT_EQ(game.play.values.score, score);
    frame();
    EXPECT_EQ(boss.state, 5);
    EXPECT_EQ(boss.imageIndex, 1);
    EXPECT_FALSE(engineKept);
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 0);
    frame();
    EXPECT_EQ(over(boss, kTurret).imageIndex, 1);
    game.map.scrollSpeed = -1.0;
    const double x = boss.x;
    frame();
    EXPECT_EQ(boss.x, x - 1.0);
    EXPECT_EQ(over(boss, kTurret).x, boss.x + 8.0);
}

}  // namespace
