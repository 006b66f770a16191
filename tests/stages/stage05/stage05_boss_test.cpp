// Stage 5's rail fortress: its arrival from behind, the weapons of each phase and the lull
// between them, the rail cannon's locked line, its time-out and its fall with the core.
#include <cmath>

#include "stages/stage05/boss.h"
#include "stages/stage05/stage05_world.h"
#include "world/math/angles.h"

namespace {

constexpr int32_t kBossCode = 184;  // layer 4, stage kind 24
constexpr int32_t kTwoMinutes = 7200;
constexpr int32_t kPellet = 1;
constexpr int32_t kSpray = 4;
constexpr int32_t kSlug = 16;
constexpr int kDeckTurretEntries[] = {3, 4, 5, 6};
constexpr int kLauncherEntries[] = {9, 10};

class Stage5BossTest : public Stage5WorldTest {
protected:
    Enemy& spawnBoss() { return spawn(kBossCode, 0.0, -16.0); }

    void arrive(const Enemy& boss) {
        while (boss.workShort == kArriving && frames < 600)
            frame();
        ASSERT_EQ(boss.workShort, kRunningAhead);
    }

    // The core brought down to the top of a phase's band of hit points.
    static void woundCore(const Enemy& boss, RailFortressPhase phase) {
        EnemyPart& core = over(boss, kCoreEntry);
        core.hitPoints = phase == kBroadside ? core.maxHitPoints * 2 / 3 : core.maxHitPoints / 3;
    }

    bool coreHurtBy(const Enemy& boss, int32_t damage) {
        EnemyPart& core = over(boss, kCoreEntry);
        const int32_t before = core.hitPoints;
        placeShot(0, core.x, core.y, damage);
        frame();
        resetShots();
        return core.hitPoints < before;
    }
};

// It comes up from behind the ship with its core shielded, brakes to a stand ahead of it with
// the horn, and rumbles all the while; only then can the core be hurt.
TEST_F(Stage5BossTest, ArrivesFromBehindShieldedAndStandsAhead) {
    Enemy& boss = spawnBoss();
    frame();
    frame();
    EXPECT_LT(boss.x, -320.0);
    EXPECT_EQ(boss.isStageTarget, 1);
    EXPECT_EQ(boss.timeLimit, kTwoMinutes - 2);
    EXPECT_TRUE(rumbling);
    while (boss.x < 0.0)
        frame();
    EXPECT_FALSE(coreHurtBy(boss, 10));
    arrive(boss);
    EXPECT_EQ(boss.workInt1, kEscort);
    EXPECT_GE(boss.x, 90.0);  // its nose inside the field, its tail clear of the ship
    EXPECT_LE(boss.x, 128.0);
    EXPECT_EQ(horns, 1);
    EXPECT_EQ(firedTotal(), 0);
    EXPECT_TRUE(coreHurtBy(boss, 10));
}

// Each phase fires its own weapons and only those; between phases the horn sounds and every
// gun holds its fire for a lull, and the weapons of the phase before are blown off.
TEST_F(Stage5BossTest, EachPhaseFiresItsOwnWeaponsAfterALull) {
    struct Phase {
        RailFortressPhase phase;
        bool pellets, slugs, spirals, missiles;
    };
    const Phase phases[] = {
        {kEscort, true, false, false, true},
        {kBroadside, false, true, true, false},
        {kRailCannon, false, true, true, true},
    };
    Enemy& boss = spawnBoss();
    arrive(boss);
    for (const Phase& p : phases) {
        if (p.phase != kEscort) {
            const int hornsBefore = horns;
            woundCore(boss, p.phase);
            frame();
            EXPECT_EQ(boss.workInt1, p.phase);
            EXPECT_EQ(horns, hornsBefore + 1);
            fired = {};
            missilesLaunched = 0;
            while (boss.workInt2 > 0)
                frame();
            EXPECT_EQ(firedTotal() + missilesLaunched, 0) << "lull before phase " << p.phase;
        }
        fired = {};
        missilesLaunched = 0;
        for (int i = 0; i < 900; ++i)
            frame();
        EXPECT_EQ(fired[kPellet] > 0, p.pellets) << "phase " << p.phase;
        EXPECT_EQ(fired[kSlug] > 0, p.slugs) << "phase " << p.phase;
        EXPECT_EQ(fired[kSpray] > 0, p.spirals) << "phase " << p.phase;
        EXPECT_EQ(missilesLaunched > 0, p.missiles) << "phase " << p.phase;
        for (const int entry : kDeckTurretEntries) {
            EXPECT_EQ(over(boss, entry).state == kStateDying, p.phase >= kBroadside);
            EXPECT_EQ(over(boss, entry).imageIndex == kDeckTurretBurnt, p.phase >= kBroadside);
        }
        for (const int entry : kLauncherEntries) {
            EXPECT_EQ(over(boss, entry).state == kStateDying, p.phase >= kRailCannon);
            EXPECT_EQ(over(boss, entry).imageIndex == kLauncherBurnt, p.phase >= kRailCannon);
        }
    }
    EXPECT_EQ(game.play.values.score, 0);  // weapons blown off by the fortress score nothing
}

// The rail cannon swings onto the ship while its muzzle glows, stops turning for the end of the
// charge and fires five slugs down the line it locked: stepping aside once it stops is enough.
TEST_F(Stage5BossTest, RailCannonFiresDownTheLineItLocked) {
    Enemy& boss = spawnBoss();
    arrive(boss);
    woundCore(boss, kRailCannon);
    frame();
    EXPECT_EQ(boss.workInt1, kRailCannon);
    EnemyPart& cannon = over(boss, kCannonEntry);
    const EnemyPart& glow = over(boss, kGlowEntry);
    while (cannon.workShort == 0 && frames < 1200)
        frame();
    ASSERT_GT(cannon.workShort, 0);
    double lockedAngle = -1.0;
    int slugs = 0;
    bool glowing = false;
    while (cannon.workShort != 0 && frames < 1400) {
        game.ship.playerY = frames % 2 == 0 ? 200.0 : -200.0;  // the ship weaves; the aim holds
        frame();
        glowing = glowing || glow.blendParam > 0;
        if (cannon.workShort > 48 && lockedAngle < 0.0) lockedAngle = cannon.direction;
        if (lockedAngle >= 0.0) {
            EXPECT_EQ(cannon.direction, lockedAngle);
        }
        slugs += firedThisFrame[kSlug];
    }
    EXPECT_TRUE(glowing);
    EXPECT_EQ(slugs, 5);
    EXPECT_EQ(fired[kPellet], 0);
}

// Undamaged, when its two minutes are up it stops firing and pulls away up the line: it is freed
// beyond the field, scores nothing, and the stage target is gone.
TEST_F(Stage5BossTest, TimeUpItPullsAwayAheadWithoutScore) {
    game.enemyTables.stageTargetsRemaining = 1;
    Enemy& boss = spawnBoss();
    frame();
    while (boss.timeLimit > 0)
        frame();
    EXPECT_EQ(frames, kTwoMinutes);
    fired = {};
    missilesLaunched = 0;
    double lastX = boss.x;
    while (boss.state == kStateActive && frames < kTwoMinutes + 600) {
        frame();
        if (boss.state == kStateActive) {
            EXPECT_GE(boss.x, lastX);
            lastX = boss.x;
        }
    }
    EXPECT_EQ(boss.state, kStateFree);
    EXPECT_GT(lastX, 320.0);
    EXPECT_EQ(firedTotal() + missilesLaunched, 0);
    EXPECT_EQ(game.play.values.score, 0);
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 0);
    EXPECT_EQ(game.map.stageEndCounter, 1);
}

// The fight ends with the core: its fall burns the fortress out where it stands, scores the
// core and starts the stage end; the fortress's weapons go with it.
TEST_F(Stage5BossTest, TheCoreFallingEndsTheFight) {
    game.enemyTables.stageTargetsRemaining = 1;
    game.map.scrollSpeed = -1.0;
    Enemy& boss = spawnBoss();
    arrive(boss);
    const int32_t coreScore = over(boss, kCoreEntry).scoreValue;
    over(boss, kCoreEntry).hitPoints = 1;
    EXPECT_TRUE(coreHurtBy(boss, 10));
    while (boss.state != kStateFallenTarget && frames < 700)
        frame();
    EXPECT_EQ(boss.state, kStateFallenTarget);
    EXPECT_EQ(boss.imageIndex, 1);
    EXPECT_EQ(game.play.values.score, coreScore);
    EXPECT_EQ(game.map.stageEndCounter, 1);
    const double x = boss.x;
    fired = {};
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_DOUBLE_EQ(boss.x, x - 10.0);  // the wreck lies still on the rails
    EXPECT_EQ(firedTotal(), 0);
    EXPECT_EQ(listedPart(boss, PartList::Over, kCannonEntry), nullptr);
}

}  // namespace
