// Stage 4's cast: the formation generator (the same in stage 5, which shares it), the reserve
// generator, the submarine that can only be hurt while it is up, the cruiser's voyage, and
// placements the map could get wrong.
#include <vector>

#include "enemies/enemy_world.h"
#include "enemies/part_operations.h"
#include "stages/stage_rules.h"

namespace {

constexpr int32_t kGeneratorCode = 2;         // layer 0, stage kind 26
constexpr int32_t kReserveGeneratorCode = 3;  // layer 0, stage kind 27
constexpr int32_t kPatrolBoatCode = 188;      // layer 4, stage kinds 28..30
constexpr int32_t kSubmarineCode = 189;
constexpr int32_t kCruiserCode = 190;
constexpr int kFlyingLayer = 2;
constexpr int kGroundLayer = 4;

class Stage4CastTest : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.play.stage = 4;
    }

    static int liveInLayer(int layer, int32_t kind) {
        const EnemyLayerRange range = kEnemyLayerRanges[layer];
        int count = 0;
        for (int slot = range.firstSlot; slot < range.firstSlot + range.slotCount; ++slot) {
            if (enemies[slot].state != 0 && enemies[slot].kind == kind) ++count;
        }
        return count;
    }
};

struct Launch {
    int frame;
    int32_t kind;
    double y;
};

// Each formation as the aircraft it sends in at the leading edge, frame by frame, in stage 4
// and in stage 5; an unknown variant flies formation 0. The generator frees itself once its
// formation is out, the trickle once its column has left the screen.
TEST_F(Stage4CastTest, TheFormationGeneratorFliesTheSameFormationsInStagesFourAndFive) {
    const struct {
        int16_t variant;
        std::vector<Launch> first;  // the first launches
        int total;                  // in 400 frames
    } cases[] = {
        {0, {{0, 15, 40}, {16, 15, 40}, {32, 15, 40}}, 5},
        {1, {{0, 0, -56}, {0, 0, 136}, {40, 0, -56}}, 6},
        {2, {{0, 8, -88}, {30, 8, 168}, {60, 8, -88}}, 6},
        {3, {{0, 15, 40}, {90, 15, 40}, {180, 15, 40}}, 5},
        {9, {{0, 15, 40}, {16, 15, 40}}, 5},
    };
    for (const int stage : {4, 5}) {
        for (const auto& c : cases) {
            SCOPED_TRACE("stage " + std::to_string(stage) + " variant " +
                         std::to_string(c.variant));
            resetAllEnemies();
            resetEnemyLayerCounts();
            game.play.stage = stage;
            game.map.scrollSpeed = c.variant == 3 ? -1.0 : 0.0;
            Enemy& generator = spawn(kGeneratorCode, 300.0, 40.0, 0, c.variant);
            std::vector<Launch> seen;
            for (int f = 0; f < 400; ++f) {
                enemyFrame();
                // A launch runs its first frame in the frame it is made.
                const EnemyLayerRange range = kEnemyLayerRanges[kFlyingLayer];
                for (int slot = range.firstSlot; slot < range.firstSlot + range.slotCount; ++slot) {
                    const Enemy& e = enemies[slot];
                    if (e.state != 0 && e.age == 1) seen.push_back({f, e.kind, e.prevY});
                }
            }
            ASSERT_EQ(static_cast<int>(seen.size()), c.total);
            for (size_t i = 0; i < c.first.size(); ++i) {
                EXPECT_EQ(seen[i].frame - seen[0].frame, c.first[i].frame) << "launch " << i;
                EXPECT_EQ(seen[i].kind, c.first[i].kind) << "launch " << i;
                EXPECT_EQ(seen[i].y, c.first[i].y) << "launch " << i;
            }
            EXPECT_EQ(generator.state, c.variant == 3 ? 2 : 0);
        }
    }
}

// The reserve generator fills a gap only: a gunboat when no patrol boat is afloat, a
// submarine when none is about; either way it frees itself at once.
TEST_F(Stage4CastTest, TheReserveGeneratorFillsOnlyAGap) {
    const struct {
        int16_t variant;
        int32_t already;  // kind code afloat beforehand, 0 for none
        int32_t kind;
        int expected;
    } cases[] = {
        {0, 0, 28, 1},
        {0, kPatrolBoatCode, 28, 1},
        {1, 0, 29, 1},
        {1, kSubmarineCode, 29, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        resetAllEnemies();
        resetEnemyLayerCounts();
        if (c.already != 0) spawn(c.already, 100.0, 0.0);
        enemyFrame();
        Enemy& reserve = spawn(kReserveGeneratorCode, 200.0, 0.0, 0, c.variant);
        enemyFrame();
        EXPECT_EQ(reserve.state, 0);
        EXPECT_EQ(liveInLayer(kGroundLayer, c.kind), c.expected);
    }
}

// Under water shots pass through it; only once it has surfaced and while it stays up do they
// hurt it. Sunk, its broken hull fades under the waves.
TEST_F(Stage4CastTest, TheSubmarineCanOnlyBeHurtWhileItIsUp) {
    Enemy& sub = spawn(kSubmarineCode, 100.0, 0.0, 512);
    const auto shootAt = [&] {
        const int32_t before = sub.hitPoints;
        placeShot(0, sub.x, sub.y, 10);
        enemyFrame();
        resetShots();
        return sub.hitPoints < before;
    };
    enemyFrame();
    EXPECT_FALSE(shootAt()) << "under water";
    int frames = 0;
    while (sub.workShort != 2 && frames++ < 400)
        enemyFrame();
    ASSERT_EQ(sub.workShort, 2);
    EXPECT_TRUE(shootAt()) << "surfaced";
    bool fired = false;
    while (sub.workShort == 2 && frames++ < 800) {
        enemyFrame();
        for (const EnemyBullet& b : enemyBullets)
            fired = fired || (b.state != 0 && b.kind == 16);
    }
    EXPECT_TRUE(fired) << "its ion volleys";
    EXPECT_FALSE(shootAt()) << "diving again";

    while (sub.workShort != 2 && frames++ < 1200)
        enemyFrame();
    sub.hitPoints = 1;
    EXPECT_TRUE(shootAt());
    enemyFrame();
    EXPECT_EQ(sub.state, 4);
    EXPECT_EQ(sub.imageIndex, 1);
    while (sub.state != 0 && frames++ < 1600)
        enemyFrame();
    EXPECT_EQ(sub.state, 0);
}

// From behind it steams up to its station, holds it for the broadside (drifting away from the
// ship's line), then steams off ahead; from ahead the same downward.
TEST_F(Stage4CastTest, TheCruiserClosesHoldsStationAndSteamsOff) {
    for (const int32_t heading : {0, 512}) {
        SCOPED_TRACE(heading);
        resetAllEnemies();
        resetEnemyLayerCounts();
        const double startX = heading == 0 ? -300.0 : 300.0;
        Enemy& cruiser = spawn(kCruiserCode, startX, 0.0, heading);
        int frames = 0;
        while (cruiser.workShort == 0 && frames++ < 600)
            enemyFrame();
        EXPECT_EQ(cruiser.workShort, 1);
        EXPECT_NEAR(cruiser.x, 40.0, 1.5);
        ship().playerY = 100.0;
        for (int i = 0; i < 840; ++i)
            enemyFrame();
        EXPECT_EQ(cruiser.workShort, 2);
        EXPECT_NEAR(cruiser.y, -120.0, 0.5) << "drifted away, no further than its limit";
        while (cruiser.state == 2 && frames++ < 2400)
            enemyFrame();
        EXPECT_EQ(cruiser.state, 0);
        EXPECT_EQ(game.play.values.score, 0);
        ship().playerY = 0.0;
    }
}

// Whatever variant the map gives them, stage 4's enemies set themselves up and run; with the
// part table too full for their parts they free themselves before they are ever shown.
TEST_F(Stage4CastTest, ItsEnemiesTakeAnyVariantAndGiveUpWithoutPartSlots) {
    const int32_t codes[] = {
        184,         233, kGeneratorCode, kReserveGeneratorCode, kPatrolBoatCode, kSubmarineCode,
        kCruiserCode};
    for (const int32_t code : codes) {
        for (const int16_t variant : {int16_t{-3}, int16_t{1}, int16_t{7}, int16_t{15}}) {
            SCOPED_TRACE(std::to_string(code) + " variant " + std::to_string(variant));
            resetAllEnemies();
            resetEnemyLayerCounts();
            resetAllParts();
            Enemy& e = spawn(code, 200.0, 0.0, 512, variant);
            for (int i = 0; i < 120; ++i)
                enemyFrame();
            EXPECT_NE(e.state, 1);
        }
    }
    for (const int32_t code :
         {184, 233, int(kPatrolBoatCode), int(kSubmarineCode), int(kCruiserCode)}) {
        SCOPED_TRACE(code);
        resetAllEnemies();
        resetEnemyLayerCounts();
        resetAllParts();
        for (EnemyPart& p : enemyParts)
            p.state = 2;
        Enemy& e = spawn(code, 200.0, 0.0, 512);
        updateEnemy(e);
        EXPECT_EQ(e.state, 0);
    }
}

}  // namespace
