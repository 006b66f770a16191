// Stage 6's flagship: it flies in and holds station, its attack phases follow its hit points
// with a pause while it changes shape, it climbs away without a score when its time is up, and
// shot down it burns, sinks and ends the stage.
#include <array>

#include "enemies/part_operations.h"
#include "shell/resets.h"
#include "stages/stage06/stage06_world.h"
#include "stages/stage_rules.h"

namespace {

constexpr int32_t kFlagshipCode = 232;  // layer 5, stage kind 24
constexpr int32_t kThreeMinutes = 10800;
constexpr int kJetLoopSlot = 37;
constexpr int kTransformSlot = 38;
constexpr int32_t kFlak = 16;
constexpr int32_t kStream = 12;
constexpr int32_t kBurst = 2;
constexpr int32_t kFan = 4;
constexpr int32_t kRing = 5;
constexpr int32_t kBeam = 9;

class FlagshipTest : public Stage6WorldTest {
protected:
    // One frame of the enemy layers: bullets and missiles are tallied and taken off the field,
    // transformation sounds counted.
    void frame() {
        enemyFrame();
        for (EnemyBullet& b : enemyBullets) {
            if (b.state != 0 && b.kind >= 0 && b.kind < kBulletKinds) fired[b.kind] += 1;
        }
        resetAllBullets();
        missiles += countLiveMissiles();
        resetMissiles();
        transforms += game.sound.sePlayRequest[kTransformSlot];
        game.sound.sePlayRequest[kTransformSlot] = game.sound.seCooldown[kTransformSlot] = 0;
        ++frames;
    }

    void frames_(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    Enemy& onStation() {
        Enemy& boss = spawn(kFlagshipCode, 0.0, -10.0);
        while (boss.workShort != 1 && frames < 900)
            frame();
        EXPECT_EQ(boss.workShort, 1);
        return boss;
    }

    // What the guns fire over a stretch, from a clean tally.
    std::array<int, kBulletKinds> firedOver(int n) {
        fired = {};
        missiles = 0;
        frames_(n);
        return fired;
    }

    std::array<int, kBulletKinds> fired{};
    int missiles = 0;
    int transforms = 0;
    int frames = 0;
};

TEST_F(FlagshipTest, FliesInHoldsStationAndKeepsItsJetsSounding) {
    Enemy& boss = spawn(kFlagshipCode, 0.0, -10.0);
    frame();
    ASSERT_EQ(boss.state, 2);
    EXPECT_EQ(boss.isStageTarget, 1);
    EXPECT_EQ(boss.timeLimit, kThreeMinutes - 1);
    frame();
    EXPECT_EQ(game.sound.seLoopKept[kJetLoopSlot], 1);
    while (boss.workShort != 1 && frames < 900)
        frame();
    EXPECT_EQ(boss.workShort, 1);
    EXPECT_NEAR(boss.x, 220.0, 16.0);
    // Swaying, it stays within the field.
    for (int i = 0; i < 900; ++i) {
        frame();
        ASSERT_LE(std::abs(boss.y), 200.0);
    }
}

// Each third of its hit points opens a phase: the transformation sound, a pause while it
// changes shape, then the guns of that phase and only those.
TEST_F(FlagshipTest, PhasesFollowItsHitPointsAndChangeTheGuns) {
    Enemy& boss = onStation();
    struct Phase {
        int32_t hitPointsThirds;  // what is left, in thirds of the most
        int32_t phase;
        bool flak, stream, fans, missiles, beams, rings;
    };
    const Phase phases[] = {
        {3, 1, true, true, false, false, false, false},
        {2, 2, true, true, true, true, false, false},
        {1, 3, false, true, false, false, true, true},
    };
    for (const Phase& p : phases) {
        SCOPED_TRACE(testing::Message() << "phase " << p.phase);
        const int transformsBefore = transforms;
        boss.hitPoints = boss.maxHitPoints * p.hitPointsThirds / 3;
        frame();
        EXPECT_EQ(boss.workInt1, p.phase);
        EXPECT_EQ(transforms - transformsBefore, p.phase == 1 ? 0 : 1);
        if (p.phase > 1) {
            // The pause: nothing but the shells still in the air.
            const auto quiet = firedOver(80);
            EXPECT_EQ(quiet[kFan] + quiet[kBeam] + quiet[kRing] + quiet[kStream], 0);
        }
        const auto shots = firedOver(900);
        EXPECT_EQ(shots[kFlak] > 0, p.flak);
        EXPECT_EQ(shots[kStream] > 0, p.stream);
        EXPECT_GT(shots[kBurst], 0);
        EXPECT_EQ(shots[kFan] > 0, p.fans);
        EXPECT_EQ(missiles > 0, p.missiles);
        EXPECT_EQ(shots[kBeam] > 0, p.beams);
        EXPECT_EQ(shots[kRing] > 0, p.rings);
    }
}

// Shots hurt the hull through its own circles and the guns on it, not through the wing guns
// and hatches, which have hit points of their own.
TEST_F(FlagshipTest, ShotsAtTheGunsHurtTheHull) {
    Enemy& boss = onStation();
    frames_(120);
    struct Case {
        const char* name;
        int entry;
        bool hurtsHull;
    };
    const Case cases[] = {{"flak dome", 2, true},
                          {"rotary gun", 3, true},
                          {"twin cannon", 5, true},
                          {"wing gun", 7, false},
                          {"hatch", 13, false}};
    boss.hitPoints = boss.maxHitPoints * 2 / 3;  // the wing guns and hatches open
    frames_(200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EnemyPart* part = listedPart(boss, PartList::Over, c.entry);
        ASSERT_NE(part, nullptr);
        for (int wait = 0; wait < 600 && std::abs(part->y) > 180.0; ++wait)
            frame();  // the sway brings it into view
        const int32_t before = boss.hitPoints;
        placeShot(0, part->x, part->y, 10);
        frame();
        EXPECT_EQ(boss.hitPoints < before, c.hurtsHull);
    }
}

// Untouched, it climbs away ahead when its three minutes are up: freed outside the field, no
// score and no fall, and the stage target counted as gone.
TEST_F(FlagshipTest, TimeUpItClimbsAwayWithoutScore) {
    game.enemyTables.stageTargetsRemaining = 1;
    Enemy& boss = onStation();
    while (boss.timeLimit > 0)
        frame();
    const double x = boss.x;
    while (boss.state == 2 && frames < kThreeMinutes + 1000)
        frame();
    EXPECT_EQ(boss.state, 0);
    EXPECT_GT(boss.x, x + 200.0);
    EXPECT_EQ(game.play.values.score, 0);
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 0);
}

// Shot down it scores, counts as fallen at once (the stage end starts), then sinks, burning,
// with its parts, and is gone after its fall.
TEST_F(FlagshipTest, ShotDownItScoresSinksAndEndsTheStage) {
    game.enemyTables.stageTargetsRemaining = 1;
    Enemy& boss = onStation();
    boss.hitPoints = 1;
    placeShot(0, boss.x, boss.y, 10);
    frame();
    frame();
    EXPECT_EQ(boss.state, 5);
    EXPECT_GT(game.play.values.score, 0);
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 0);
    EXPECT_EQ(game.map.stageEndCounter, 1);
    frames_(90);
    EXPECT_LT(boss.scalePercent, 90.0);
    EXPECT_EQ(boss.imageIndex, 1);
    while (boss.state != 0 && frames < 2000)
        frame();
    EXPECT_EQ(boss.state, 0);
    int partsLeft = 0;
    for (const EnemyPart& p : enemyParts)
        partsLeft += p.state != 0;
    frame();
    for (const EnemyPart& p : enemyParts)
        partsLeft += p.state != 0;
    EXPECT_EQ(partsLeft, 0);
}

// A part table too full for all its parts frees it on its first frame.
TEST_F(FlagshipTest, WithoutRoomForItsPartsItGivesUp) {
    for (int slot = 0; slot < kPartSlots - 10; ++slot)
        enemyParts[slot].state = 2;
    Enemy& boss = spawn(kFlagshipCode, 0.0, -10.0);
    frame();
    EXPECT_EQ(boss.state, 0);
}

}  // namespace
