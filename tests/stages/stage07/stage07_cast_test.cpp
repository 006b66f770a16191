// Stage 7's cast: the formations the generator launches, the battleships breaking in two and
// their guns shot off, a battleship that cannot get all its parts, the craft variants, and a
// mine shot down into its blast.
#include <vector>

#include "enemies/enemy_world.h"
#include "enemies/part_operations.h"
#include "stages/stage_rules.h"

namespace {

// kCraftKind and kWreckPartKind share the value 25, but the first is matched against enemy records
// and the second against a part record's kind, so they are not interchangeable.
constexpr int32_t kGeneratorCode = 2;  // layer 0, stage kind 26
constexpr int32_t kCraftCode = 89;     // layer 2, stage kind 25
constexpr int32_t kMineCode = 144;     // layer 3, stage kind 32
constexpr int32_t kCraftKind = 25;
constexpr int32_t kWreckPartKind = 25;

// Stage 7 fixture with no sounds loaded; its frame drops every bullet, so the tests see only enemy
// records and parts.
class Stage7CastTest : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.play.stage = 7;
        blinkShip();
    }

    // Bullets are cleared after each enemy step so none carry into the next frame, and blinkShip
    // is applied again after every step, as in SetUp.
    void frame() {
        enemyFrame();
        resetAllBullets();
        blinkShip();
    }

    // Gathers live records of kind 25 from every layer; the pointers index the enemies table and
    // stay meaningful only until the next clearTables.
    static std::vector<const Enemy*> craft() {
        std::vector<const Enemy*> out;
        for (const Enemy& e : enemies) {
            if (e.state != 0 && e.kind == kCraftKind) out.push_back(&e);
        }
        return out;
    }

    // Each looped case starts from empty enemy and part tables and zeroed layer counts, so records
    // from an earlier case cannot fill slots or layers.
    static void clearTables() {
        resetAllEnemies();
        resetAllParts();
        resetEnemyLayerCounts();
    }
};

// In each case, frames is the frame on which the last craft appears. For formation 0, five craft
// come out 14 frames apart, so the fifth appears on frame 57. Formation 1 launches all five on the
// first frame.
TEST_F(Stage7CastTest, TheGeneratorLaunchesItsFormationAndLeaves) {
    const struct {
        int16_t variant;
        int frames;  // to launch them all
        int count;
        int16_t craftVariant;
    } cases[] = {
        {0, 14 * 4 + 1, 5, 0}, {1, 1, 5, 1},          {2, 10 * 5 + 1, 6, 0},
        {3, 50 * 2 + 1, 3, 2}, {4, 36 * 3 + 1, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "formation " << c.variant);
        clearTables();
        const Enemy& generator = spawn(kGeneratorCode, 200.0, 0.0, 0, c.variant);
        // The case runs one frame short so the count is still below the full formation. The next
        // frame must then complete it and free the generator.
        for (int f = 0; f < c.frames - 1; ++f)
            frame();
        EXPECT_LT(static_cast<int>(craft().size()), c.count);
        frame();
        ASSERT_EQ(static_cast<int>(craft().size()), c.count);
        EXPECT_EQ(generator.state, 0);
        for (const Enemy* e : craft())
            EXPECT_EQ(e->workInt3, c.craftVariant);
    }
    clearTables();
    // Formation 12 has no case of its own and yields a single craft after one frame.
    spawn(kGeneratorCode, 200.0, 0.0, 0, 12);
    frame();
    EXPECT_EQ(craft().size(), 1u) << "an unknown formation flies the first";
}

TEST_F(Stage7CastTest, EveryCraftVariantFliesAndAnUnknownOneFallsBackToTheSwooper) {
    for (const int16_t variant : {0, 1, 2, 3, 9}) {
        SCOPED_TRACE(testing::Message() << "variant " << variant);
        clearTables();
        // The fourth spawn argument is 256 for variant 3 and 512 for the others. Variant 9 reads
        // back as 0 in workInt3.
        Enemy& e = spawn(kCraftCode, 200.0, 0.0, variant == 3 ? 256 : 512, variant);
        frame();
        ASSERT_EQ(e.state, 2);
        EXPECT_EQ(e.workInt3, variant == 9 ? 0 : variant);
        EXPECT_EQ(listedPartState(e, PartList::Under, 0), 2) << "its booster";
        const double x = e.x;
        const double y = e.y;
        for (int f = 0; f < 30; ++f)
            frame();
        EXPECT_TRUE(e.x != x || e.y != y) << "it moves";
    }
}

TEST_F(Stage7CastTest, BattleshipsBreakInTwoAndDriftApart) {
    for (const int32_t code : {36, 37, 38}) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        clearTables();
        Enemy& ship = spawn(code, 0.0, 0.0, 512);
        frame();
        ASSERT_EQ(ship.state, 2);
        EXPECT_EQ(ship.hitClass, 3) << "below the ship: shots only";
        EXPECT_EQ(ship.drawAngle, 256) << "the keel along its course";
        // Setting state 3 by hand makes the next frame move the record to state 4 and set
        // imageIndex to -1. Under-list entries 10 and 11 become the two halves.
        ship.state = 3;
        frame();
        EXPECT_EQ(ship.state, 4);
        EXPECT_EQ(ship.imageIndex, -1);
        const EnemyPart* halves[] = {listedPart(ship, PartList::Under, 10),
                                     listedPart(ship, PartList::Under, 11)};
        ASSERT_NE(halves[0], nullptr);
        ASSERT_NE(halves[1], nullptr);
        // The gap between the halves is taken right after the break. Fifty frames later it must be
        // wider, and the first half must carry the wreck part kind.
        const double apart = halves[0]->localY - halves[1]->localY;
        for (int f = 0; f < 50; ++f)
            frame();
        EXPECT_EQ(halves[0]->kind, kWreckPartKind);
        EXPECT_GT(halves[0]->localY - halves[1]->localY, apart);
        for (int f = 0; f < 100 && ship.state != 0; ++f)
            frame();
        EXPECT_EQ(ship.state, 0);
    }
}

TEST_F(Stage7CastTest, AGunShotOffStaysOnTheHullAsAWreck) {
    Enemy& ship = spawn(36, 0.0, 0.0, 512);
    frame();
    EnemyPart* gun = listedPart(ship, PartList::Over, 1);
    ASSERT_NE(gun, nullptr);
    EXPECT_GT(gun->hitPoints, 0);
    // The damage equals the gun's remaining hit points, exactly enough to bring them to zero.
    damagePart(*gun, gun->hitPoints);
    frame();
    EXPECT_EQ(gun->state, 4);
    EXPECT_EQ(gun->imageIndex, 15);
    EXPECT_EQ(ship.state, 2) << "the hull fights on";
}

TEST_F(Stage7CastTest, ABattleshipWithoutRoomForItsPartsIsFreed) {
    // With every part slot marked live, code 38 finds no room and is freed on its first frame.
    for (EnemyPart& p : enemyParts)
        p.state = 2;  // the part table is full
    Enemy& ship = spawn(38, 0.0, 0.0, 512);
    frame();
    EXPECT_EQ(ship.state, 0);
}

TEST_F(Stage7CastTest, AMineShotDownLeavesItsBlast) {
    Enemy& mine = spawn(kMineCode, 100.0, 0.0, 512, 8);
    frame();
    ASSERT_EQ(mine.state, 2);
    EXPECT_EQ(mine.hitClass, 2);
    // The blast is found as the one live record of kind 32 whose imageIndex is under 8, after the
    // mine itself (spawned with image 8) is freed.
    mine.state = 3;
    frame();
    EXPECT_EQ(mine.state, 0);
    int blasts = 0;
    for (const Enemy& e : enemies) {
        if (e.state != 0 && e.kind == 32 && e.imageIndex < 8) ++blasts;
    }
    EXPECT_EQ(blasts, 1);
}

}  // namespace
