// The map placing real enemies: their fields from the cells, the leads, the restart flags and
// the target count a restart restores, and damaged maps that must not write outside a table.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "enemies/enemy.h"
#include "enemies/enemy_update.h"
#include "persist/balance.h"
#include "world/map/map_test_fixture.h"
#include "world/math/trig_tables.h"

namespace {

enum { kKind = 3, kCode = 4, kParams = 5 };
constexpr int kInertChip = 81;  // kind code 80: layer 2, kind 16, which has no routine

class MapSpawnEnemiesTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        loadBalance();
        buildTrigTables();
        mapEnemySpawner = &spawnEnemyAt;
    }
    static std::vector<const Enemy*> placed() {
        std::vector<const Enemy*> found;
        for (const Enemy& e : enemies) {
            if (e.state != 0) found.push_back(&e);
        }
        return found;
    }
    static void enemyFrame() {
        for (int layer : {0, 1, 2, 3, 6, 4, 5})
            updateEnemyLayer(layer);
    }
};

TEST_F(MapSpawnEnemiesTest, CellsBecomeEnemiesWithTheirPlacement) {
    MapDraft draft(100, 35);
    draft.set(kKind, 40, 10, MapDraft::chip(kInertChip));
    draft.set(kCode, 40, 10, MapDraft::chip(99));             // image 3
    draft.set(kKind, 50, 2, MapDraft::chip(kInertChip + 1));  // kind 17
    draft.set(kParams, 50, 2, MapDraft::chip(16 * 5 + 3));    // lead 8 columns, heading 192
    draft.set(kKind, 60, 20, MapDraft::chip(1023));           // kind code 1022: layer 6
    draft.set(kParams, 60, 20, MapDraft::chip(207 + 208));    // entering from the left edge
    ASSERT_TRUE(enter(draft));
    scrollUntil(72 * 32);
    const std::vector<const Enemy*> found = placed();
    ASSERT_EQ(found.size(), 3u);
    const Enemy& first = *found[0];
    EXPECT_EQ(first.slotIndex, kEnemyLayerRanges[2].firstSlot);
    EXPECT_EQ(first.kind, 16);
    EXPECT_EQ(first.imageIndex, 3);
    EXPECT_EQ(first.drawAngle, 512);
    EXPECT_EQ(first.entryEdge, -1);
    EXPECT_EQ(first.placedFromMap, 1);
    EXPECT_EQ(first.mapColumn, 40);
    EXPECT_EQ(first.mapRow, 10);
    EXPECT_EQ(first.visibleMargin, 32);
    EXPECT_EQ(first.y, 10 * 32 + 16 - 560);
    const Enemy& led = *found[1];
    EXPECT_EQ(led.kind, 17);
    EXPECT_EQ(led.drawAngle, 192);
    EXPECT_EQ(led.entryEdge, 0);
    const Enemy& wreck = *found[2];
    EXPECT_EQ(wreck.slotIndex, kEnemyLayerRanges[6].firstSlot);
    EXPECT_EQ(wreck.kind, 22);
    EXPECT_EQ(wreck.entryEdge, 1);
    EXPECT_EQ(wreck.drawAngle, 15 * 64);
}

// A restart wipes the enemies, respawns the flagged ones in reach as placed in view, and gives
// the stage back the targets the map counts.
TEST_F(MapSpawnEnemiesTest, RestartRespawnsFlaggedEnemiesAndRestoresTheTargets) {
    MapDraft draft(100, 35);
    draft.set(kCode, 30, 0, MapDraft::chip(84));
    draft.set(kCode, 31, 0, MapDraft::chip(81));  // one stage target
    draft.set(kKind, 35, 6, MapDraft::chip(kInertChip));
    draft.set(kCode, 35, 5, MapDraft::chip(8));  // respawn the enemy below at a restart
    draft.set(kKind, 36, 6, MapDraft::chip(kInertChip));
    ASSERT_TRUE(enter(draft));
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 1);
    scrollUntil(30 * 32 + 1);
    EXPECT_EQ(placed().size(), 2u);
    game.enemyTables.stageTargetsRemaining = 0;
    game.map.stageEndCounter = 1;

    restartAtCheckpoint();
    EXPECT_TRUE(placed().empty());
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 1);
    EXPECT_EQ(game.map.stageEndCounter, 0);
    updateScroll();
    const std::vector<const Enemy*> found = placed();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->mapColumn, 35);
    EXPECT_EQ(found[0]->entryEdge, 0);
}

// Every corpus map the reader accepts, damaged ones included, spawns and runs without reading
// or writing outside a table (the sanitizer build watches); kinds past the stage range run
// nothing and every fill mark stays inside its layer.
TEST_F(MapSpawnEnemiesTest, DamagedMapsSpawnOnlyInsideTheTables) {
    // This file's path is as the compiler saw it: absolute, or relative to the build folder
    // that holds the game folder.
    const std::filesystem::path source =
        std::filesystem::path(KORVANTH_GAME_DIR).parent_path() / __FILE__;
    const std::filesystem::path corpus =
        source.parent_path() / "../../../tools/fuzz_fmf/corpus";
    static uint8_t data[kFmfMaxStageDataBytes];
    int maps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        FmfHeader header{};
        if (!parseFmf(bytes.data(), bytes.size(), kStageMapLimits, header, data, sizeof data))
            continue;
        ++maps;
        SCOPED_TRACE(entry.path().filename().string());
        resetAllEnemies();
        decodeStageMap(header, data);
        for (int edge = -2; edge < game.map.mapWidth + 24; ++edge) {
            spawnFromMap(edge, edge % 7 == 0);
            enemyFrame();
        }
        for (int layer = 0; layer < kEnemyLayers; ++layer) {
            const EnemyLayerRange range = kEnemyLayerRanges[layer];
            EXPECT_GE(game.enemyTables.layerCount[layer], range.firstSlot);
            EXPECT_LE(game.enemyTables.layerCount[layer], range.firstSlot + range.slotCount);
        }
    }
    EXPECT_GE(maps, 2);
}

}  // namespace
