/*
 * Tests that resetAllData puts options and records back to their defaults and writes 0 into each
 * per-difficulty score and start file. It also empties the save, replay and screenshot folders and
 * raises the restart and reset-notice flags. deleteAllFilesIn removes only regular files directly
 * inside a folder, so subfolders and symlinks stay. When the folders are missing, the reset still
 * resets memory and creates nothing on disk.
 */
#include "persist/data_reset.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "input/buttons.h"
#include "shell/temp_game_folder.h"

namespace fs = std::filesystem;

class DataResetTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    TempGameFolder folder;
};

TEST_F(DataResetTest, OptionsAndRecordsGoBackAndTheDataFoldersEmpty) {
    // These fields are set to non-default values first so the reset has something visible to undo.
    game.options.windowed = 1;
    game.options.largeScreen = 0;
    game.options.keyConfig[kKeyButtonShot] = 57;
    game.options.screenshotNumber = 77;
    game.records.hiScore[2] = 5000;
    game.records.highestStage[1] = 6;
    game.play.difficulty = 3;
    game.play.values.score = 123;  // a score still in memory is not a high score
    writeTextFile("Option/sav/save00.dat", "x");
    writeTextFile("replay/a-000000001pts.rpy", "x");
    writeTextFile("ScreenShots/SS0001.bmp", "x");
    writeTextFile("Option/volumese.dat", "80\r\n");

    resetAllData();

    EXPECT_EQ(game.options.windowed, 0);
    EXPECT_EQ(game.options.largeScreen, 1);
    EXPECT_EQ(game.options.seVolume, 50);
    EXPECT_EQ(game.options.musicVolume, 50);
    EXPECT_EQ(game.options.keyConfig[kKeyButtonShot], 44);
    EXPECT_EQ(game.options.screenshotNumber, 1);
    // The difficulty of the current play is left as it was; only options and records are reset.
    EXPECT_EQ(game.play.difficulty, 3);
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(game.records.hiScore[d], 0);
        EXPECT_EQ(game.records.highestStage[d], 0);
        // Each of the four difficulties gets both of its record files rewritten as a zero line,
        // not deleted.
        EXPECT_EQ(readTextFile("Option/score" + std::to_string(d) + ".dat"), "0\r\n");
        EXPECT_EQ(readTextFile("Option/start" + std::to_string(d) + ".dat"), "0\r\n");
    }
    EXPECT_TRUE(fs::is_empty("Option/sav"));
    EXPECT_TRUE(fs::is_empty("replay"));
    EXPECT_TRUE(fs::is_empty("ScreenShots"));
    EXPECT_TRUE(fs::exists("Option/volumese.dat"));  // the option folder itself is not emptied
    EXPECT_EQ(game.scene.displayRestart, 1);
    EXPECT_EQ(game.scene.dataResetNotice, 1);
}

TEST_F(DataResetTest, OnlyRegularFilesDirectlyInsideAreDeleted) {
    fs::create_directories("outside");
    writeTextFile("outside/keep.txt", "x");
    fs::create_directories("replay/sub");
    writeTextFile("replay/sub/nested.rpy", "x");
    // Absolute targets make both links resolve from inside replay/. A delete that followed them
    // would reach outside/.
    fs::create_symlink(fs::absolute("outside/keep.txt"), "replay/link.rpy");
    fs::create_directory_symlink(fs::absolute("outside"), "replay/linkdir");
    writeTextFile("replay/plain.rpy", "x");

    deleteAllFilesIn("replay");

    EXPECT_FALSE(fs::exists("replay/plain.rpy"));
    EXPECT_TRUE(fs::exists("replay/sub/nested.rpy"));
    // is_symlink checks the link itself, so this passes only if the link was left in place,
    // whatever happened to its target.
    EXPECT_TRUE(fs::is_symlink("replay/link.rpy"));
    EXPECT_TRUE(fs::exists("outside/keep.txt"));
}

TEST(DataResetWithoutFolders, MissingFoldersAreSkipped) {
    resetGameState();
    // The folder is created with no subfolders. The root must still be empty afterwards, so the
    // reset makes no folders or files of its own while it still resets the in-memory options.
    TempGameFolder bare({});
    resetAllData();
    EXPECT_TRUE(fs::is_empty(bare.root()));
    EXPECT_EQ(game.options.seVolume, 50);
}
