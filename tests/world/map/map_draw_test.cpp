// Drawing the tile layers: where a cell lands on screen, the loop wrap and animated chips.
#include <filesystem>
#include <vector>

#include "resources/images.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "platform/headless_fixture.h"
#include "shell/temp_game_folder.h"
#include "world/map/map_load.h"

namespace {

constexpr uint32_t kClear = 0xFFFF00FF;  // the colour key
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;

class MapDrawTest : public HeadlessPlatformTest {
protected:
    void SetUp() override {
        HeadlessPlatformTest::SetUp();
        resetGameState();
        setTransparentColor(255, 0, 255);
        // A background sheet of 512 chips, clear but for chip 5 (red) and chip 454 (green).
        std::vector<uint32_t> pixels(512 * 1024, kClear);
        paintChip(pixels, 5, kRed);
        paintChip(pixels, 454, kGreen);
        std::filesystem::create_directories("data/map/stage01");
        writeImage("data/map/stage01/haikei.bmp", 512, 1024, pixels);
        loadChipSheets(1);
        selectChipSet(1);
        MapState& map = game.map;
        map.mapWidth = 100;
        map.mapHeight = 35;
        for (auto& row : map.backTiles)
            for (int32_t& chip : row)
                chip = -1;
    }
    void TearDown() override {
        releaseMapSheets();
        HeadlessPlatformTest::TearDown();
    }

    static void paintChip(std::vector<uint32_t>& pixels, int chip, uint32_t colour) {
        const int left = chip % 16 * 32, top = chip / 16 * 32;
        for (int y = top; y < top + 32; ++y)
            for (int x = left; x < left + 32; ++x)
                pixels[size_t(y) * 512 + x] = colour;
    }

    uint32_t drawnAt(int x, int y) {
        clearDrawTarget();
        drawMapLayer(0);
        return readTargetPixel(x, y);
    }

    TempGameFolder gameFolder;
};

TEST_F(MapDrawTest, CellLandsAtItsColumnAndRow) {
    game.map.backTiles[12][3] = 5;
    game.map.scrollX = -40.0;
    game.ship.cameraY = -320.0;
    // Column 3 starts at 3 x 32 - 40 = 56; row 12 at 12 x 32 - 320 = 64.
    EXPECT_EQ(drawnAt(56, 64), 0xFF0000u);
    EXPECT_EQ(drawnAt(87, 95), 0xFF0000u);
    EXPECT_EQ(drawnAt(55, 64), 0u);
    EXPECT_EQ(drawnAt(88, 64), 0u);
    EXPECT_EQ(drawnAt(56, 63), 0u);
}

TEST_F(MapDrawTest, ColumnsPastTheLoopEndShowTheLoopsStart) {
    MapState& map = game.map;
    map.backTiles[12][10] = 5;  // the first column of a loop of columns 10..19
    map.loopStart[0] = 10;
    map.loopEnd[0] = 20;
    map.currentLoop = 0;
    map.scrollX = -19 * 32;
    game.ship.cameraY = -320.0;
    EXPECT_EQ(drawnAt(32, 64), 0xFF0000u);  // column 20 on screen is column 10 of the map
}

TEST_F(MapDrawTest, AnimatedChipsStepEverySixteenFrames) {
    game.map.backTiles[12][0] = 450;  // at or above 448: animated in chip set 1
    game.ship.cameraY = -320.0;
    game.scene.sceneFrame = 16;  // second frame: chip 450 + 4
    EXPECT_EQ(drawnAt(0, 64), 0x00FF00u);
    game.scene.sceneFrame = 0;  // chip 450 itself, clear in this sheet
    EXPECT_EQ(drawnAt(0, 64), 0u);
}

}  // namespace
