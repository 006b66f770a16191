// Stage 7's flagship: it docks before it can be hurt, its phases follow its hit points with the
// docking clunk, the beam's aiming line always comes before the beam, it climbs away when its
// time is up, and its fall ends the stage.
#include "enemies/enemy_world.h"
#include "stages/stage_rules.h"

namespace {

constexpr int32_t kBossCode = 32;  // layer 1, stage kind 24
constexpr int kDockingSlot = 38;
constexpr int32_t kThreeMinutes = 10800;
constexpr int kCoreEntry = 0;
constexpr int kAimLineEntry = 9;
constexpr int kBeamEntry = 10;

// Only the docking slot gets a sound handle, with volume 50, so its play requests register and can
// be counted as clunks.
class Stage7FlagshipTest : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.play.stage = 7;
        game.options.seVolume = 50;
        game.sound.soundHandles[kDockingSlot] = 1;
        blinkShip();
    }

    // The request and cooldown are zeroed after counting, so each frame's tally starts from
    // nothing and no cooldown carries over.
    void frame() {
        enemyFrame();
        clunks += game.sound.sePlayRequest[kDockingSlot];
        game.sound.sePlayRequest[kDockingSlot] = game.sound.seCooldown[kDockingSlot] = 0;
        resetAllBullets();
        blinkShip();
    }

    // Steps up to 600 frames until workInt1 leaves 0, and expects it to be 1, the first phase.
    Enemy& dock(Enemy& boss) {
        for (int f = 0; f < 600 && boss.workInt1 == 0; ++f)
            frame();
        EXPECT_EQ(boss.workInt1, 1);
        return boss;
    }
    Enemy& docked() { return dock(spawn(kBossCode, 0.0, 0.0)); }

    // Looks up an Over-list entry and records a nonfatal failure naming the entry if it is absent.
    static const EnemyPart& over(const Enemy& boss, int entry) {
        const EnemyPart* p = listedPart(boss, PartList::Over, entry);
        EXPECT_NE(p, nullptr) << entry;
        return *p;
    }

    int clunks = 0;
};

TEST_F(Stage7FlagshipTest, DocksThenChangesPhaseAtTwoThirdsAndOneThird) {
    Enemy& boss = spawn(kBossCode, 0.0, 0.0);
    frame();
    EXPECT_EQ(boss.isStageTarget, 1);
    EXPECT_EQ(boss.timeLimit, kThreeMinutes - 1);
    // With 197 * 200 the expected score is 39400.
    EXPECT_EQ(boss.scoreValue, 197 * 200) << "hit points and score from the base 39000";
    EXPECT_EQ(boss.hitClass, 0) << "untouchable while it docks";
    dock(boss);
    EXPECT_EQ(boss.hitClass, 3);
    EXPECT_EQ(clunks, 1);
    const struct {
        // Integer thirds: with a maximum of 300, the loop sets 300, 200 and 100 hit points.
        int32_t hitPointsLeftOfThree;  // thirds of its maximum, rounded up a point
        int32_t phase;
    } steps[] = {{3, 1}, {2, 2}, {1, 3}};
    for (const auto& s : steps) {
        boss.hitPoints = boss.maxHitPoints * s.hitPointsLeftOfThree / 3;
        frame();
        EXPECT_EQ(boss.workInt1, s.phase) << s.hitPointsLeftOfThree;
    }
    // Three clunks: one on docking, plus one each for the moves into phases 2 and 3. Setting phase
    // 1 again plays none.
    EXPECT_EQ(clunks, 3);
}

TEST_F(Stage7FlagshipTest, TheAimingLineAlwaysComesBeforeTheBeam) {
    Enemy& boss = docked();
    // Half its hit points lies between two thirds and one third, which puts it in phase 2.
    boss.hitPoints = boss.maxHitPoints / 2;
    int aimingFrames = 0;
    int beamFrames = 0;
    // Stays -1 if the beam never shows; otherwise it holds the count of aiming frames seen when
    // the beam first appears.
    int aimingBeforeBeam = -1;
    for (int f = 0; f < 1500; ++f) {
        frame();
        const bool aiming = over(boss, kAimLineEntry).imageIndex >= 0;
        const bool burning = over(boss, kBeamEntry).imageIndex >= 0;
        ASSERT_FALSE(aiming && burning) << f;
        if (aiming) ++aimingFrames;
        if (burning && beamFrames++ == 0) aimingBeforeBeam = aimingFrames;
        // Between volleys, with neither the line nor the beam drawn, the core's workInt4 must be
        // 0.
        if (!aiming && !burning) {
            ASSERT_EQ(over(boss, kCoreEntry).workInt4, 0) << f;
        }
    }
    EXPECT_GE(aimingBeforeBeam, 60);
    EXPECT_GT(beamFrames, 0);
}

TEST_F(Stage7FlagshipTest, TheBeamBurnsOnlyAlongItsLineWhileFiring) {
    Enemy& boss = docked();
    boss.hitPoints = boss.maxHitPoints / 2;
    const EnemyPart& beam = over(boss, kBeamEntry);
    for (int f = 0; f < 1500 && beam.imageIndex < 0; ++f)
        frame();
    ASSERT_GE(beam.imageIndex, 0);
    // Square across the line, then on it.
    const double across = beam.drawAngle + 256.0;
    for (const double off : {120.0, 0.0}) {
        // The timers are cleared before each placement, and enemyFrame is called directly so
        // blinkShip is not applied again before the hit test.
        game.ship.blinkTimer = 0;
        game.ship.deathTimer = 0;
        game.ship.playerX = beam.x + off * cosTable[static_cast<int>(across) & 1023];
        game.ship.playerY = beam.y + off * sinTable[static_cast<int>(across) & 1023];
        enemyFrame();
        EXPECT_EQ(shipWasHit(), off == 0.0) << off;
    }
}

TEST_F(Stage7FlagshipTest, ClimbsAwayWhenItsTimeIsUpAndLeavesNoWreck) {
    Enemy& boss = docked();
    game.enemyTables.stageTargetsRemaining = 1;
    // A time limit of 1 runs out on the next frame and starts the climb.
    boss.timeLimit = 1;
    const int16_t slot = boss.slotIndex;
    int f = 0;
    for (; f < 1000 && enemies[slot].state != 0; ++f)
        frame();
    EXPECT_EQ(enemies[slot].state, 0) << "gone once it and its parts are outside";
    // The climb must clear the boss and its parts off the field in under 400 frames.
    EXPECT_LT(f, 400);
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 0) << "the target is gone";
}

TEST_F(Stage7FlagshipTest, ItsFallEndsTheStageAndItsWreckSinks) {
    Enemy& boss = docked();
    game.enemyTables.stageTargetsRemaining = 1;
    // Forcing state 3 makes the next frame switch to the falling state 5. That same frame shows
    // image 1, drops the stage target count to 0 and starts the stage-end counter.
    boss.state = 3;
    frame();
    EXPECT_EQ(boss.state, 5);
    EXPECT_EQ(boss.imageIndex, 1);
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 0);
    EXPECT_EQ(game.map.stageEndCounter, 1);
    for (int f = 0; f < 200 && boss.state != 0; ++f)
        frame();
    EXPECT_EQ(boss.state, 0);
}

}  // namespace
