// The image loaders against the generated data tree: common images, the markers that keep a
// restart from reloading, the shared-set swap and stage 10's difficulty folders.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "resources/images.h"
#include "shell/game_globals.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/temp_game_folder.h"
#include "world/map/stage_load.h"

namespace {

// Builds a throwaway game folder whose data folders are symlinks to the generated tree, then
// starts the headless library so the real loaders can run.
class ImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path gameDir = KORVANTH_GAME_DIR;
        // Without the generated data tree the loaders have nothing to read, so the test is
        // skipped.
        if (!fs::exists(gameDir / "data" / "font.png")) GTEST_SKIP() << "no generated data tree";
        // Symlinks let the loaders find the data through the temp folder without copying it.
        fs::create_directory_symlink(gameDir / "data", folder.root() / "data");
        fs::create_directory_symlink(gameDir / "data_noenc", folder.root() / "data_noenc");
        resetGameState();
        enableHeadless(HeadlessConfig{});
        ASSERT_EQ(initLibrary(), 0);
        ASSERT_EQ(setGraphMode(640, 480, 32, 60), 0);
        // Only set once the library is up, so TearDown skips the release calls after a skip or a
        // failed assert.
        libraryUp = true;
    }
    void TearDown() override {
        if (!libraryUp) return;
        releaseEnemyImages();
        releaseStageImages();
        releaseMapSheets();
        releaseCommonImages();
        endLibrary();
        disableHeadless();
    }

    // Handles above zero are loaded; the release test expects released handles to read 0.
    static bool loaded(int32_t handle) { return handle > 0; }

    // Sets the stage and playMode 3 before loadStage, and returns whether that load succeeded.
    bool enterStage(int stage) {
        game.play.stage = int16_t(stage);
        game.play.playMode = 3;
        return loadStage();
    }

    TempGameFolder folder;
    bool libraryUp = false;
};

TEST_F(ImageLoaderTest, EveryCommonImageHandleIsLoadedAndReleased) {
    loadCommonImages();
    // Treats CommonImages as a flat run of int32_t handles so every field is checked without
    // naming each one.
    std::vector<int32_t> handles(sizeof(CommonImages) / sizeof(int32_t));
    std::memcpy(handles.data(), &game.images.common, sizeof(CommonImages));
    for (size_t i = 0; i < handles.size(); ++i)
        EXPECT_TRUE(loaded(handles[i])) << "handle " << i;
    int width = 0, height = 0;
    // The small font's cells are 16 pixels wide.
    getImageSize(game.images.common.fontSmall[0], &width, &height);
    EXPECT_EQ(width, 16);
    releaseCommonImages();
    std::memcpy(handles.data(), &game.images.common, sizeof(CommonImages));
    for (int32_t handle : handles)
        EXPECT_EQ(handle, 0);
}

// A retry of the same stage must leave every byte of the image state equal, so no handle is
// released or reloaded.
TEST_F(ImageLoaderTest, RestartOfTheSameStageReloadsNothing) {
    ASSERT_TRUE(enterStage(1));
    EXPECT_TRUE(loaded(game.images.enemyImages[24][0]));
    EXPECT_TRUE(loaded(game.images.terrainChips[0]));
    const ImageState before = game.images;
    game.play.retryStage = 1;
    ASSERT_TRUE(enterStage(1));
    EXPECT_EQ(std::memcmp(&before, &game.images, sizeof(ImageState)), 0);
}

// Stage 6 uses shared set 0 and stage 7 set 1. Only the set-dependent enemy and part rows get new
// handles; other rows and the missile sheets keep theirs.
TEST_F(ImageLoaderTest, StageSixToSevenSwapsOnlyTheSetDependentImages) {
    ASSERT_TRUE(enterStage(6));
    const ImageState six = game.images;
    EXPECT_EQ(six.loadedSharedSet, 0);
    ASSERT_TRUE(enterStage(7));
    const ImageState& seven = game.images;
    EXPECT_EQ(seven.loadedSharedSet, 1);
    EXPECT_NE(seven.enemyImages[5][0], six.enemyImages[5][0]);
    EXPECT_TRUE(loaded(seven.enemyImages[5][0]));
    EXPECT_NE(seven.partImages[3][0], six.partImages[3][0]);
    EXPECT_EQ(seven.enemyImages[13][1], 0);  // the second set has one picture of kind 13
    // Shared images outside the set-dependent list stay as they were.
    EXPECT_EQ(seven.enemyImages[0][0], six.enemyImages[0][0]);
    EXPECT_EQ(seven.bulletImages[0][0], six.bulletImages[0][0]);
    EXPECT_EQ(std::memcmp(seven.missileSheets, six.missileSheets, sizeof six.missileSheets), 0);
    // Stage 7 has its own chip set and backdrop.
    EXPECT_NE(seven.terrainChips[0], six.terrainChips[0]);
    EXPECT_EQ(seven.loadedBackdropSet, 7);

    // Releasing sets loadedSharedSet to -1, so the next load of set 1 fetches fresh handles
    // instead of treating the set as already loaded.
    releaseEnemyImages();
    EXPECT_EQ(game.images.loadedSharedSet, -1);
    loadSharedEnemyImages(1);
    EXPECT_TRUE(loaded(game.images.enemyImages[0][0]));  // loaded anew after the title
}

// Each difficulty loads exactly its own part row among 28 to 31, while part row 32 cell 3 is
// loaded for every difficulty.
TEST_F(ImageLoaderTest, StageTenLoadsTheCurrentDifficultysFolder) {
    // Part rows 28..31 belong to one difficulty each: EASY, NORMAL, HARD, INSANE.
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        SCOPED_TRACE(difficulty);
        game.play.difficulty = int16_t(difficulty);
        loadStageImages(10);
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(loaded(game.images.partImages[28 + other][0]), other == difficulty);
        EXPECT_TRUE(loaded(game.images.partImages[32][3]));
    }
    // Loading stage 9 afterwards leaves stage 10's part row 32 cell 3 and bullet row 21 cell 12 at
    // zero.
    loadStageImages(9);
    EXPECT_EQ(game.images.partImages[32][3], 0);
    EXPECT_EQ(game.images.bulletImages[21][12], 0);
}

}  // namespace
