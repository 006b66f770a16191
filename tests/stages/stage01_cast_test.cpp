// Stage 1's cast: the generators' spawn patterns, the fortress's solid block and what a restart
// gives back, and enemies that cannot get all their parts.
#include <algorithm>
#include <vector>

#include "enemies/enemy_world.h"
#include "shell/resets.h"

namespace {

using Stage1CastTest = EnemyWorldTest;

constexpr int32_t kGeneratorCode = 2;  // layer 0, stage kind 26
constexpr int32_t kFortressCode = 36;  // layer 1, stage kind 28
constexpr int32_t kMidBossCode = 190;  // layer 4, stage kind 30
constexpr int32_t kVehicleKind = 1;
constexpr int kGroundLayer = 2;
constexpr int16_t kSolid = 18;

struct Spawned {
    int frame;
    double dx;  // from the generator
    int16_t image;
};

// Ground vehicles that appeared in the ground layer since the last call.
void collectVehicles(int frame, double generatorX, std::vector<Spawned>& out,
                     std::vector<int16_t>& seen) {
    const EnemyLayerRange range = kEnemyLayerRanges[kGroundLayer];
    for (int slot = range.firstSlot; slot < range.firstSlot + range.slotCount; ++slot) {
        const Enemy& e = enemies[slot];
        if (e.state == 0 || e.kind != kVehicleKind) continue;
        if (std::find(seen.begin(), seen.end(), e.slotIndex) != seen.end()) continue;
        seen.push_back(e.slotIndex);
        out.push_back({frame, e.prevX - generatorX, e.imageIndex});  // before its own first move
    }
}

TEST_F(Stage1CastTest, GeneratorsSpawnTheirPatterns) {
    const struct {
        int16_t variant;
        double startX;
        bool midBoss;
        std::vector<int> frames;  // frames on which a vehicle appears
        int16_t image;
        bool freed;  // within 300 frames
    } cases[] = {
        {0, 300.0, false, {0, 60, 120, 180}, 0, true},
        {1, 300.0, false, {0}, 0, true},
        {2, 300.0, false, {0}, 1, true},
        {2, 300.0, true, {}, 0, false},
        {3, 300.0, false, {0, 120, 240}, 0, false},
        {3, 300.0, true, {}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " from " << c.startX
                                        << (c.midBoss ? " with the mid-boss" : ""));
        resetAllEnemies();
        resetAllParts();
        resetEnemyLayerCounts();
        game.map.scrollSpeed = -1.0;
        Enemy& generator = spawn(kGeneratorCode, c.startX, 100.0, 512, c.variant);
        if (c.midBoss) spawn(kMidBossCode, 0.0, 300.0).state = 2;  // a mid-boss in play
        std::vector<Spawned> vehicles;
        std::vector<int16_t> seen;
        for (int frame = 0; frame < 300; ++frame) {
            const double x = generator.x + game.map.scrollSpeed;  // where it moves this frame
            enemyFrame();
            collectVehicles(frame, x, vehicles, seen);
        }
        ASSERT_EQ(vehicles.size(), c.frames.size());
        for (size_t i = 0; i < vehicles.size(); ++i) {
            EXPECT_EQ(vehicles[i].frame, c.frames[i]);
            EXPECT_EQ(vehicles[i].dx, 16.0);
            EXPECT_EQ(vehicles[i].image, c.image);
        }
        EXPECT_EQ(generator.state == 0, c.freed);
    }
}

Enemy& placeFortress(int column, int row) {
    EnemySpawnBlock block{};
    block.kindCode = kFortressCode;
    block.x = 100.0;
    block.mapColumn = column;
    block.mapRow = row;
    Enemy* e = spawnEnemyAt(block, 0);
    EXPECT_NE(e, nullptr);
    return *e;
}

int solidCells() {
    int count = 0;
    for (const auto& row : game.map.cellCodes)
        count += static_cast<int>(std::count(std::begin(row), std::end(row), kSolid));
    return count;
}

TEST_F(Stage1CastTest, TheFortressBlockIsClippedToTheMapAndGivenBackAtARestart) {
    game.map.cellCodes[15][52] = 5;  // something of the map's own under the block
    placeFortress(50, 17);           // rows 14..20, columns 50..56
    placeFortress(97, 1);            // rows 0..4, columns 97..99 of a 100-column map
    enemyFrame();
    EXPECT_EQ(solidCells(), 49 + 15);
    EXPECT_EQ(game.map.cellCodes[14][50], kSolid);
    EXPECT_EQ(game.map.cellCodes[20][56], kSolid);
    EXPECT_EQ(game.map.cellCodes[4][99], kSolid);

    resetEntityTables();  // a restart: the fortresses are gone until the map places them again
    EXPECT_EQ(solidCells(), 0);
    EXPECT_EQ(game.map.cellCodes[15][52], 5);
}

TEST_F(Stage1CastTest, AnEnemyShortOfPartSlotsIsFreedBeforeItIsShown) {
    for (EnemyPart& p : enemyParts)
        p.state = 2;  // a full part table
    Enemy& fortress = placeFortress(50, 17);
    Enemy& midBoss = spawn(kMidBossCode, 0.0, 0.0);
    updateEnemy(fortress);
    updateEnemy(midBoss);
    EXPECT_EQ(fortress.state, 0);
    EXPECT_EQ(midBoss.state, 0);
    EXPECT_EQ(solidCells(), 0) << "no wall without its fortress";
}

}  // namespace
