// The stage maps the game ships, played through their end: from the stop marker through the
// result tally the scroll never runs past the map, so the tally is drawn over terrain.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "player/player.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "shell/temp_game_folder.h"
#include "world/map/map_spawn.h"
#include "world/map/stage_load.h"
#include "world/math/trig_tables.h"

namespace {

constexpr int kCellPixels = 32;
constexpr int kScreenWidth = 640;
constexpr int32_t kStageComplete = 100000;
constexpr int32_t kTallyRunning = 1000;

class StageMapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path gameDir = KORVANTH_GAME_DIR;
        if (!fs::exists(gameDir / "data_noenc" / "map")) GTEST_SKIP() << "no compiled maps";
        fs::create_directory_symlink(gameDir / "data_noenc", folder.root() / "data_noenc");
        mapEnemySpawner = [](const EnemySpawnBlock&, int16_t) -> Enemy* { return nullptr; };
    }
    void TearDown() override { mapEnemySpawner = &spawnEnemyAt; }

    TempGameFolder folder;
};

// The speed the map sets for the scroll at a column: its last speed marker up to there.
double mapSpeedAt(int column) {
    double speed = -1.0;
    for (int c = 0; c <= column && c < game.map.mapWidth; ++c) {
        const int code = game.map.cellCodes[0][c];
        if (code >= 64 && code <= 79) speed = (code - 64) * -0.5;
    }
    return speed;
}

// The last stage target falls as the stop column comes into view, at the map's own speed;
// the ship parks and the tally runs its shortest course. Returns the farthest map x the
// screen's right edge reached.
double farthestEdgeOfStageEnd() {
    MapState& map = game.map;
    const int stopColumn = static_cast<int>(map.stageEndStopX) / kCellPixels;
    for (int16_t& state : map.loopState)
        state = 2;  // the stage code released the loops when their fights were won
    map.scrollX = kScreenWidth - map.stageEndStopX;
    map.scrollSpeed = map.targetScrollSpeed = mapSpeedAt(stopColumn);
    map.stageEndCounter = 1;
    double farthest = 0.0;
    for (int frame = 0; frame < 5000 && game.play.stageClearCounter < kStageComplete; ++frame) {
        game.scene.sceneFrame = advanceFrameCounter(game.scene.sceneFrame);
        updatePlayer();
        updateScroll();
        if (map.stageEndCounter >= kTallyRunning) game.play.stageClearCounter += 1;
        farthest = std::max(farthest, kScreenWidth - map.scrollX);
    }
    EXPECT_GE(game.play.stageClearCounter, kStageComplete);
    return farthest;
}

}  // namespace

TEST_F(StageMapsTest, TheStageEndAndTallyNeverScrollPastTheMap) {
    for (int16_t stage = 1; stage <= 10; ++stage) {
        SCOPED_TRACE(stage);
        resetGameState();
        buildTrigTables();
        game.play.stage = stage;
        game.play.playMode = 3;
        ASSERT_TRUE(loadStage());
        ASSERT_GT(game.map.stageEndStopX, 0.0) << "every stage has a stop marker";
        const double farthest = farthestEdgeOfStageEnd();
        EXPECT_LE(farthest, game.map.mapWidth * kCellPixels)
            << "the tally scrolls " << (farthest - game.map.stageEndStopX) / kCellPixels
            << " columns past the stop marker";
    }
}
