// Cell look-ups: the loop wrap, terrain shapes and the path directions of crawling enemies.
#include "world/map/map_cells.h"

#include <gtest/gtest.h>

#include "shell/game_globals.h"
#include "shell/temp_game_folder.h"

namespace {

class MapCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        game.map.mapWidth = 100;
        game.map.mapHeight = 35;
    }
};

TEST_F(MapCellsTest, WrapMapColumnFoldsColumnsPastTheLoopEnd) {
    MapState& map = game.map;
    map.loopStart[1] = 10;
    map.loopEnd[1] = 20;
    EXPECT_EQ(wrapMapColumn(25), 25);  // no loop in effect
    map.currentLoop = 1;
    EXPECT_EQ(wrapMapColumn(19), 19);
    EXPECT_EQ(wrapMapColumn(20), 10);
    EXPECT_EQ(wrapMapColumn(35), 15);
    map.loopState[1] = 1;  // still looping while the release waits
    EXPECT_EQ(wrapMapColumn(20), 10);
    map.loopState[1] = 2;
    EXPECT_EQ(wrapMapColumn(20), 20);
}

TEST_F(MapCellsTest, TerrainHitFollowsTheBlockShapes) {
    struct Case {
        int code;
        double u, v;
        bool solid;
    };
    const Case cases[] = {
        {18, 0, 0, true},      {18, 31.5, 31.5, true}, {0, 16, 16, false},   {47, 16, 16, false},
        {1, 16, 16, true},     {1, 15.5, 20, false},   {1, 20, 15.5, false}, {2, 0, 16, true},
        {2, 10, 15, false},    {3, 16, 16, true},      {3, 16.5, 20, false}, {17, 16, 0, true},
        {17, 15, 31, false},   {19, 16, 31, true},     {19, 17, 5, false},   {33, 16, 16, true},
        {33, 20, 16.5, false}, {34, 31, 0, true},      {34, 5, 17, false},   {35, 0, 16, true},
        {35, 17, 5, false},
    };
    const int column = 12, row = 20;
    for (const Case& c : cases) {
        game.map.cellCodes[row][column] = int16_t(c.code);
        // World x = map x - 320 + scrollX; world y = map y - 560.
        game.map.scrollX = -64.0;
        const double worldX = column * 32 + c.u - 320 - 64;
        const double worldY = row * 32 + c.v - 560;
        EXPECT_EQ(terrainHit(worldX, worldY), c.solid) << c.code << " at " << c.u << "," << c.v;
    }
}

TEST_F(MapCellsTest, PathDirectionReadsTheCellOnlyWhenACentreLineIsCrossed) {
    MapState& map = game.map;
    map.cellCodes[3][5] = 52;  // heading 256
    map.cellCodes[3][6] = 47;  // path end
    const double cellX = 5 * 32, cellY = 3 * 32;
    // Crossing the vertical centre line inside the cell.
    EXPECT_EQ(pathDirectionAt(cellX + 17, cellY + 8, cellX + 15, cellY + 8, 100), 256);
    // Crossing the horizontal centre line.
    EXPECT_EQ(pathDirectionAt(cellX + 8, cellY + 16, cellX + 8, cellY + 14, 100), 256);
    // Moving inside one half: no crossing.
    EXPECT_EQ(pathDirectionAt(cellX + 20, cellY + 8, cellX + 18, cellY + 8, 100), 100);
    // Entering the cell from its neighbour changes the cell, which is no centre crossing.
    EXPECT_EQ(pathDirectionAt(cellX + 1, cellY + 8, cellX - 1, cellY + 8, 100), 100);
    EXPECT_EQ(pathDirectionAt(cellX + 32 + 17, cellY + 8, cellX + 32 + 15, cellY + 8, 100), -1);
    // A plain cell keeps the heading.
    EXPECT_EQ(pathDirectionAt(cellX + 8, cellY + 32 + 17, cellX + 8, cellY + 32 + 15, 300), 300);
}

TEST_F(MapCellsTest, SetMapCellIgnoresCellsOutsideTheTables) {
    setMapCell(-1, 5, 18);
    setMapCell(35, 5, 18);
    setMapCell(5, 1000, 18);
    setMapCell(5, -1, 64);
    setMapCell(5, 5, 20);  // an ignored code
    EXPECT_EQ(game.map.cellCodes[5][5], 0);
}

TEST_F(MapCellsTest, ScreenCentreAndParallax) {
    game.ship.cameraY = -320.0;
    EXPECT_EQ(screenCentreY(), (-800 + -320) / -2 - 560);
    EXPECT_DOUBLE_EQ(parallaxY(400.0), screenCentreY() + 280.0);
}

}  // namespace
