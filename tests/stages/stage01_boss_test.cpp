// Stage 1's tracked boss: its shuttle, its time-out, what shots can hurt, its transformation,
// a second instance that waits for the first, and the stage ending when it falls.
#include <array>
#include <cmath>
#include <vector>

#include "enemies/enemy_world.h"
#include "enemies/part_operations.h"
#include "shell/resets.h"
#include "stages/stage_rules.h"
#include "world/math/angles.h"

namespace {

constexpr int32_t kBossCode = 0;  // layer 0, stage kind 24
constexpr int kLockSlot = 37;
constexpr int kServoSlot = 36;
constexpr int32_t kMinute = 3600;

class Stage1BossTest : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.options.seVolume = 50;
        game.sound.soundHandles[kServoSlot] = game.sound.soundHandles[kLockSlot] = 1;
    }

    static Enemy& spawnBoss(double y) { return spawn(kBossCode, 0.0, y); }

    static EnemyPart& over(const Enemy& boss, int entry) {
        EnemyPart* p = listedPart(boss, PartList::Over, entry);
        EXPECT_NE(p, nullptr) << "extraParts " << entry;
        return *p;
    }

    // One frame of the enemy layers; the bullets it fired are tallied by kind and taken off
    // the table (nothing else moves them here), and the lock sounds are counted.
    void frame() {
        enemyFrame();
        for (EnemyBullet& b : enemyBullets) {
            if (b.state != 0 && b.kind >= 0 && b.kind < kBulletKinds) fired[b.kind] += 1;
        }
        resetAllBullets();
        locks += game.sound.sePlayRequest[kLockSlot];
        game.sound.sePlayRequest[kLockSlot] = game.sound.seCooldown[kLockSlot] = 0;
        game.sound.sePlayRequest[kServoSlot] = game.sound.seCooldown[kServoSlot] = 0;
        ++frames;
    }

    void driveIn(const Enemy& boss) {
        while (boss.workShort == 0 && frames < 600)
            frame();
        ASSERT_EQ(boss.workShort, 1);
    }

    std::array<int, kBulletKinds> fired{};
    int locks = 0;
    int frames = 0;
};

// Runs turn at x 80 and returns at x 200; of the five runs of a round the third return turns
// early at 160 and the fifth run goes on to 40.
TEST_F(Stage1BossTest, ShuttleTurnsWhereTheRunCountSays) {
    Enemy& boss = spawnBoss(-100.0);
    driveIn(boss);
    const double turns[] = {80, 200, 80, 200, 80, 160, 80, 200, 40, 200, 80};
    std::vector<double> seen;
    for (int32_t flag = boss.phase; seen.size() < std::size(turns) && frames < kMinute;) {
        frame();
        if (boss.phase != flag) seen.push_back(boss.x);
        flag = boss.phase;
    }
    ASSERT_EQ(seen.size(), std::size(turns));
    for (size_t i = 0; i < seen.size(); ++i) {
        // The turn comes on the first frame past the mark, within one frame's travel.
        EXPECT_NEAR(seen[i], turns[i], 2.0) << "turn " << i;
        if (i % 2 == 0)
            EXPECT_LT(seen[i], turns[i]) << "turn " << i;
        else
            EXPECT_GT(seen[i], turns[i]) << "turn " << i;
    }
    EXPECT_EQ(boss.workInt1, 0);  // untouched, it never transforms
}

// Undamaged, it stops when its minute is up, drives off toward -x at about 2 pixels a frame
// with its pods shut, and is freed outside the field: no score and no wreck, but the stage
// target is gone.
TEST_F(Stage1BossTest, TimeUpItStopsDrivesOffAndLeavesWithoutScore) {
    game.enemyTables.stageTargetsRemaining = 1;
    Enemy& boss = spawnBoss(-100.0);
    frame();
    EXPECT_EQ(boss.timeLimit, kMinute - 1);
    EXPECT_EQ(boss.isStageTarget, 1);
    EXPECT_EQ(game.stageShared.bossTimeShared[0], kMinute);
    while (boss.timeLimit > 0)
        frame();
    EXPECT_EQ(frames, kMinute);
    const int podVolleysBefore = fired[12];
    bool stopped = false;
    double lastX = boss.x;
    double leavingStep = 0.0;
    while (boss.state == 2 && frames < kMinute + 1200) {
        frame();
        stopped = stopped || boss.workShort == 101;
        if (boss.state == 2) {
            leavingStep = lastX - boss.x;
            lastX = boss.x;
        }
        EXPECT_NE(boss.imageIndex, 1);
    }
    EXPECT_TRUE(stopped);
    EXPECT_EQ(boss.state, 0);
    EXPECT_NEAR(leavingStep, 2.0, 0.01);
    EXPECT_EQ(fired[12], podVolleysBefore);
    EXPECT_EQ(game.play.values.score, 0);
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 0);
    EXPECT_EQ(game.map.stageEndCounter, 1);
}

// Shots hurt the boss through its arms and turret base only, also over solid ground.
TEST_F(Stage1BossTest, OnlyTheArmsAndTurretBaseTakeShots) {
    for (auto& row : game.map.cellCodes)
        for (auto& cell : row)
            cell = 18;
    Enemy& boss = spawnBoss(-100.0);
    driveIn(boss);
    struct Case {
        const char* name;
        double x;
        double y;
        bool hurts;
    };
    const Case cases[] = {
        {"turret base", -60, 0, true}, {"upper arm", -79, -38, true}, {"lower arm", -79, 38, true},
        {"front body", 94, 0, false},  {"shell pod", 22, -52, false}, {"track", 100, -64, false},
    };
    for (const Case& c : cases) {
        const int32_t before = boss.hitPoints;
        placeShot(0, boss.x + c.x, boss.y + c.y, 10);
        frame();
        EXPECT_EQ(boss.hitPoints < before, c.hurts) << c.name;
        resetShots();
    }
}

// At two thirds of its hit points both arm guns blow off and the phases follow in order: arms
// out (a clunk), arm 0 swings, the body extends while arm 1 swings (a clunk), the turret
// turns round, the body draws back (a clunk). Only then do the turret guns fire; the arm guns
// never fire again.
TEST_F(Stage1BossTest, TwoThirdsDownItTransformsPhaseByPhase) {
    Enemy& boss = spawnBoss(-100.0);
    driveIn(boss);
    for (int i = 0; i < 300; ++i)
        frame();
    EXPECT_GT(fired[13], 0);  // the arm guns aim at the player
    EXPECT_EQ(fired[3], 0);
    boss.hitPoints = boss.maxHitPoints * 2 / 3;
    std::array<int, 6> firstFrame{};
    firstFrame.fill(-1);
    int armShotsAfter = -1;
    int turretShotsBeforeDone = -1;
    while (firstFrame[5] < 0 && frames < 2000) {
        frame();
        if (firstFrame[boss.workInt1] < 0) firstFrame[boss.workInt1] = frames;
        if (boss.workInt1 == 1 && armShotsAfter < 0) armShotsAfter = fired[13];
        if (boss.workInt1 == 4) turretShotsBeforeDone = fired[3];
    }
    for (int phase = 1; phase <= 5; ++phase)
        EXPECT_GT(firstFrame[phase], firstFrame[phase - 1]) << "phase " << phase;
    EXPECT_EQ(over(boss, 6).state, 4);
    EXPECT_EQ(over(boss, 7).state, 4);
    EXPECT_NEAR(over(boss, 4).localY, -53.0, 1e-9);
    EXPECT_NEAR(over(boss, 5).localY, 53.0, 1e-9);
    EXPECT_EQ(over(boss, 5).drawAngle, 512.0);
    EXPECT_EQ(turretShotsBeforeDone, 0);
    EXPECT_LT(std::abs(angleDeltaF(512.0, over(boss, 3).drawAngle)), 256.0);
    for (int i = 0; i < 400; ++i)
        frame();
    EXPECT_EQ(over(boss, 8).localX, 64.0);
    EXPECT_EQ(locks, 3);
    EXPECT_EQ(fired[13], armShotsAfter);
    EXPECT_GT(fired[3], 0);
    for (int entry = 12; entry <= 15; ++entry)
        EXPECT_GE(over(boss, entry).imageIndex, 0) << "overlay " << entry;
    EXPECT_EQ(game.stageShared.bossPhaseShared[0], 5);
}

// A second instance below the centre row takes what is left of the first one's time and,
// disarmed, waits for the first to fall before it transforms.
TEST_F(Stage1BossTest, SecondInstanceSharesTheTimeAndWaitsForTheFirst) {
    Enemy& first = spawnBoss(-150.0);
    for (int i = 0; i < 500; ++i)
        frame();
    Enemy& second = spawnBoss(150.0);
    frame();
    EXPECT_EQ(second.timeLimit, first.timeLimit);
    second.hitPoints = second.maxHitPoints * 2 / 3;
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_EQ(over(second, 6).state, 4);
    EXPECT_EQ(second.workInt1, 0);
    first.state = 3;
    frame();
    frame();
    EXPECT_EQ(game.stageShared.bossPhaseShared[0], 5);
    EXPECT_EQ(second.workInt1, 1);
    EXPECT_EQ(game.stageShared.bossPhaseShared[1], 1);

    // Stage entry and every restart start both instances' links afresh.
    resetEntityTables();
    for (int i = 0; i < kBossInstances; ++i) {
        EXPECT_EQ(game.stageShared.bossPhaseShared[i], 0);
        EXPECT_EQ(game.stageShared.bossTimeShared[i], 0);
    }
}

// Shot down, it scores, turns into its wreck and lets the stage end; its treads stay with the
// wreck on the ground as it scrolls away, and it is freed once it has left the field.
TEST_F(Stage1BossTest, ShotDownItScoresLeavesItsWreckAndEndsTheStage) {
    game.enemyTables.stageTargetsRemaining = 1;
    Enemy& boss = spawnBoss(-100.0);
    driveIn(boss);
    EXPECT_EQ(boss.scoreValue, 19400);
    boss.hitPoints = 5;
    placeShot(0, boss.x - 60, boss.y, 10);
    frame();
    EXPECT_EQ(boss.state, 3);
    EXPECT_EQ(game.play.values.score, 19400);
    frame();
    EXPECT_EQ(boss.state, 5);
    EXPECT_EQ(boss.imageIndex, 1);
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 0);
    EXPECT_EQ(game.map.stageEndCounter, 1);
    EXPECT_EQ(game.stageShared.bossPhaseShared[0], 5);
    frame();
    frame();
    EXPECT_EQ(listedPartState(boss, PartList::Over, 3), 0);  // the turret base blew up
    EnemyPart* track = listedPart(boss, PartList::Under, 0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->state, 4);

    game.map.scrollSpeed = -2.0;
    const double wreckX = boss.x;
    const double trackX = track->x;
    frame();
    EXPECT_EQ(boss.x, wreckX - 2.0);
    EXPECT_EQ(track->x, trackX - 2.0);
    while (boss.state != 0 && frames < 1000)
        frame();
    EXPECT_EQ(boss.state, 0);
    EXPECT_EQ(track->state, 0);
}

// A part table too full for all its parts frees it on its first frame.
TEST_F(Stage1BossTest, NoRoomForItsPartsFreesItAtOnce) {
    for (int slot = 0; slot < kPartSlots - 5; ++slot)
        enemyParts[slot].state = 2;
    Enemy& boss = spawnBoss(-100.0);
    frame();
    EXPECT_EQ(boss.state, 0);
}

}  // namespace
