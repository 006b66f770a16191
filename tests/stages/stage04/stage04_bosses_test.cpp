// Stage 4's two bosses: the floating fortress's phases, what its core's fall does to the scroll
// and the basin's loop, its time-out; the hydrofoil's rise, its phases, its ramming run, its
// time-out and its fall.
#include <array>

#include "enemies/enemy_world.h"
#include "enemies/part_operations.h"
#include "stages/stage_rules.h"

namespace {

constexpr int32_t kFortressCode = 184;   // layer 4, stage kind 24
constexpr int32_t kHydrofoilCode = 233;  // layer 5, stage kind 25
constexpr int kTransSlot = 40;
constexpr int kFirstStageSlot = 36;
constexpr int kStageSounds = 5;

class Stage4BossTest : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.play.stage = 4;
        game.options.seVolume = 50;
        for (int slot = kFirstStageSlot; slot < kFirstStageSlot + kStageSounds; ++slot)
            game.sound.soundHandles[slot] = 1;
        // The view circles a basin of columns 10..33; a second loop waits further on.
        game.map.loopStart[0] = 10;
        game.map.loopEnd[0] = 34;
        game.map.loopStart[1] = 60;
        game.map.loopEnd[1] = 84;
        game.map.currentLoop = 0;
        game.map.scrollX = -12 * 32;
        game.map.targetScrollSpeed = -1.0;
    }

    static EnemyPart& over(const Enemy& boss, int entry) {
        EnemyPart* p = listedPart(boss, PartList::Over, entry);
        EXPECT_NE(p, nullptr) << "extraParts " << entry;
        return *p;
    }

    // One frame of the enemy layers; the bullets fired are tallied by kind and taken off the
    // table, the trans sound's requests counted.
    void frame() {
        enemyFrame();
        for (EnemyBullet& b : enemyBullets) {
            if (b.state != 0 && b.kind >= 0 && b.kind < kBulletKinds) fired[b.kind] += 1;
        }
        resetAllBullets();
        resetMissiles();
        trans += game.sound.sePlayRequest[kTransSlot];
        for (int slot = kFirstStageSlot; slot < kFirstStageSlot + kStageSounds; ++slot)
            game.sound.sePlayRequest[slot] = game.sound.seCooldown[slot] = 0;
        ++frames;
    }

    void runUntil(const Enemy& boss, int32_t phase, int limit) {
        while (boss.workInt1 != phase && frames < limit)
            frame();
        ASSERT_EQ(boss.workInt1, phase) << "by frame " << frames;
    }

    std::array<int, kBulletKinds> fired{};
    int trans = 0;
    int frames = 0;
};

// Fortress phases, as its hull keeps them.
constexpr int32_t kBroadside = 1;
constexpr int32_t kCoreOpen = 2;
constexpr int32_t kLastStand = 3;
constexpr int32_t kOutOfTime = 4;
constexpr int kCoreEntry = 0;
constexpr int kHeavyTurrets[] = {7, 8};
constexpr int kDockGate = 14;
constexpr int32_t kLaunchKind = 31;

// Shots cannot reach the core through its shutters; shooting both heavy turrets away opens it
// (with the sound of sliding armour), and at half the core's strength the last stand sends
// boats out of the dock and ion volleys from the bow.
TEST_F(Stage4BossTest, TheFortressOpensItsCoreWhenItsHeavyTurretsFallThenMakesItsLastStand) {
    Enemy& fortress = spawn(kFortressCode, 0.0, -40.0);
    runUntil(fortress, kBroadside, 400);
    EXPECT_EQ(fortress.x, 120.0);
    EnemyPart& core = over(fortress, kCoreEntry);
    const int32_t full = core.hitPoints;
    placeShot(0, core.x, core.y, 10);
    frame();
    resetShots();
    EXPECT_EQ(core.hitPoints, full) << "shuttered";
    for (int i = 0; i < 300; ++i)
        frame();
    EXPECT_GT(fired[5], 0) << "the heavy turrets' fans";
    EXPECT_EQ(fortress.workInt1, kBroadside);

    for (int entry : kHeavyTurrets)
        damagePart(over(fortress, entry), over(fortress, entry).hitPoints);
    frame();
    EXPECT_EQ(fortress.workInt1, kCoreOpen);
    EXPECT_EQ(trans, 1);
    for (int entry : kHeavyTurrets)
        EXPECT_EQ(over(fortress, entry).state, 4) << "its wreck stays on the deck";
    for (int i = 0; i < 60; ++i)
        frame();
    placeShot(0, core.x, core.y, 10);
    frame();
    resetShots();
    EXPECT_LT(core.hitPoints, full);
    for (int i = 0; i < 400; ++i)
        frame();
    EXPECT_GT(fired[12], 0) << "the core's rings";
    EXPECT_EQ(fired[16], 0) << "no ion volley before the last stand";

    core.hitPoints = core.maxHitPoints / 2;
    frame();
    EXPECT_EQ(fortress.workInt1, kLastStand);
    bool boatOut = false;
    for (int i = 0; i < 400; ++i) {
        frame();
        for (int entry = 20; entry < 28; ++entry) {
            const EnemyPart* boat = listedPart(fortress, PartList::Over, entry);
            boatOut = boatOut || (boat != nullptr && boat->kind == kLaunchKind);
        }
    }
    EXPECT_EQ(over(fortress, kDockGate).imageIndex, 8) << "the dock gate open";
    EXPECT_TRUE(boatOut);
    EXPECT_GT(fired[16], 0);
}

// The broadside ends by itself after 1500 frames on station, the turrets still firing.
TEST_F(Stage4BossTest, TheFortressOpensItsCoreAfterAWhileAnyway) {
    Enemy& fortress = spawn(kFortressCode, 0.0, 0.0);
    runUntil(fortress, kBroadside, 400);
    const int onStation = frames;
    runUntil(fortress, kCoreOpen, 3000);
    EXPECT_EQ(frames - onStation, 1500);
}

// The core's fall is the end of the fight: the fortress burns and sinks, the scroll is to speed
// up to -2 and the basin's loop is let go, so the view runs on to the second boss. The fortress
// is no stage target: the stage goes on.
TEST_F(Stage4BossTest, TheCoresFallSpeedsTheScrollUpAndLetsTheBasinGo) {
    game.enemyTables.stageTargetsRemaining = 1;
    Enemy& fortress = spawn(kFortressCode, 0.0, 0.0);
    EXPECT_EQ(fortress.isStageTarget, 0);
    runUntil(fortress, kCoreOpen, 2000);
    EnemyPart& core = over(fortress, kCoreEntry);
    EXPECT_EQ(core.scoreValue, 19400);
    core.hitPoints = 5;
    placeShot(0, core.x, core.y, 10);
    frame();
    EXPECT_EQ(core.state, 3);
    frame();
    EXPECT_EQ(game.map.targetScrollSpeed, -2.0);
    EXPECT_EQ(game.map.loopState[0], 1);
    EXPECT_EQ(game.map.loopState[1], 0);
    EXPECT_EQ(game.play.values.score, 19400);
    frame();
    EXPECT_EQ(fortress.state, 5);
    EXPECT_EQ(fortress.imageIndex, 1);
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 1);
    EXPECT_EQ(game.map.stageEndCounter, 0);
    while (fortress.state != 0 && frames < 3000)
        frame();
    EXPECT_EQ(fortress.state, 0) << "sunk";
}

// Out of time, its guns fall silent and it steams off ahead; once it is out of sight the basin
// is let go all the same, without the chase's speed-up and without score.
TEST_F(Stage4BossTest, OutOfTimeTheFortressSteamsOffAndLetsTheBasinGo) {
    Enemy& fortress = spawn(kFortressCode, 0.0, 0.0);
    frame();
    EXPECT_EQ(fortress.timeLimit, 7199);
    runUntil(fortress, kBroadside, 400);
    fortress.timeLimit = 0;
    frame();
    EXPECT_EQ(fortress.workInt1, kOutOfTime);
    const std::array<int, kBulletKinds> before = fired;
    double lastX = fortress.x;
    while (fortress.state == 2 && frames < 2000) {
        frame();
        if (fortress.state == 2) {
            EXPECT_GE(fortress.x, lastX);
        }
        lastX = fortress.x;
    }
    EXPECT_EQ(fortress.state, 0);
    EXPECT_EQ(fired, before);
    EXPECT_EQ(game.map.loopState[0], 1);
    EXPECT_EQ(game.map.targetScrollSpeed, -1.0);
    EXPECT_EQ(game.play.values.score, 0);
}

// Hydrofoil phases and the steps of its ramming run.
constexpr int32_t kRising = 0;
constexpr int32_t kStrafing = 1;
constexpr int32_t kIonStorm = 2;
constexpr int32_t kAfterburner = 3;
constexpr int kPods[] = {2, 3};
constexpr int kPodGlows[] = {7, 8};
constexpr int kCanopyGlow = 9;

// It rises out of the sea untouchable, strafes, opens its pods at two thirds (the pods' glow
// charges before each ion fan) and at one third makes ramming runs: the canopy glows while it
// lines up, it dives, drops a ring where it turns and climbs back.
TEST_F(Stage4BossTest, TheHydrofoilRisesThenChangesPhaseAtTwoThirdsAndOneThird) {
    game.enemyTables.stageTargetsRemaining = 1;
    Enemy& hydrofoil = spawn(kHydrofoilCode, 0.0, 0.0);
    frame();
    EXPECT_EQ(hydrofoil.isStageTarget, 1);
    EXPECT_EQ(hydrofoil.timeLimit, 7199);
    EXPECT_EQ(hydrofoil.workInt1, kRising);
    const int32_t full = hydrofoil.hitPoints;
    placeShot(0, hydrofoil.x, hydrofoil.y, 10);
    frame();
    resetShots();
    EXPECT_EQ(hydrofoil.hitPoints, full) << "still under water";
    runUntil(hydrofoil, kStrafing, 400);
    EXPECT_EQ(hydrofoil.scalePercent, 100.0);
    for (int i = 0; i < 400; ++i)
        frame();
    EXPECT_GT(fired[13], 0) << "nose turret";
    EXPECT_GT(fired[4], 0) << "side guns";
    EXPECT_EQ(fired[16], 0);

    hydrofoil.hitPoints = hydrofoil.maxHitPoints * 2 / 3;
    frame();
    EXPECT_EQ(hydrofoil.workInt1, kIonStorm);
    EXPECT_EQ(trans, 1);
    bool charged = false;
    for (int i = 0; i < 400; ++i) {
        frame();
        charged = charged || over(hydrofoil, kPodGlows[0]).blendParam == 255;
    }
    for (int entry : kPods)
        EXPECT_EQ(over(hydrofoil, entry).imageIndex, 1) << "open";
    EXPECT_TRUE(charged);
    EXPECT_GT(fired[16], 0);

    hydrofoil.hitPoints = hydrofoil.maxHitPoints / 3;
    frame();
    EXPECT_EQ(hydrofoil.workInt1, kAfterburner);
    std::array<int, 4> firstFrame{-1, -1, -1, -1};
    int ringBefore = -1;
    bool glowWhileCharging = false;
    while (firstFrame[3] < 0 && frames < 3000) {
        frame();
        if (firstFrame[hydrofoil.workShort] < 0) firstFrame[hydrofoil.workShort] = frames;
        if (hydrofoil.workShort == 1)
            glowWhileCharging = glowWhileCharging || over(hydrofoil, kCanopyGlow).blendParam > 0;
        if (hydrofoil.workShort == 2) ringBefore = fired[12];
    }
    EXPECT_LT(firstFrame[1], firstFrame[2]);
    EXPECT_LT(firstFrame[2], firstFrame[3]);
    EXPECT_TRUE(glowWhileCharging);
    EXPECT_GE(fired[12] - ringBefore, 16) << "the ring where it turned";
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 1);
}

// When its time is up it climbs away and is freed without score; shot down it scores and falls
// into the sea. Either way the stage target is gone and the stage ends.
TEST_F(Stage4BossTest, TheHydrofoilLeavesOrFallsAndTheStageEnds) {
    for (const bool shotDown : {false, true}) {
        SCOPED_TRACE(shotDown ? "shot down" : "out of time");
        resetAllEnemies();
        resetEnemyLayerCounts();
        game.play.values.score = 0;
        game.map.stageEndCounter = 0;
        frames = 0;
        game.enemyTables.stageTargetsRemaining = 1;
        Enemy& hydrofoil = spawn(kHydrofoilCode, 0.0, 0.0);
        runUntil(hydrofoil, kStrafing, 400);
        if (shotDown) {
            hydrofoil.hitPoints = 5;
            placeShot(0, hydrofoil.x, hydrofoil.y, 10);
        } else {
            hydrofoil.timeLimit = 1;
        }
        while ((hydrofoil.state == 2 || hydrofoil.state == 3) && frames < 2000)
            frame();
        EXPECT_EQ(hydrofoil.state, shotDown ? 5 : 0);
        EXPECT_EQ(game.play.values.score, shotDown ? hydrofoil.scoreValue : 0);
        EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 0);
        EXPECT_EQ(game.map.stageEndCounter, 1);
        while (hydrofoil.state != 0 && frames < 4000)
            frame();
        EXPECT_EQ(hydrofoil.state, 0);
        resetShots();
    }
}

}  // namespace
