// The player's files follow the user folder: options are read and written there, the data
// reset empties the copy there, and nothing lands in the current folder or the data folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "persist/data_reset.h"
#include "persist/option_files.h"
#include "platform/game_folders.h"
#include "shell/temp_game_folder.h"

namespace fs = std::filesystem;

// Each test gets a scratch root holding an empty data folder and a user folder, and the game's
// paths are pointed at them.
class UserFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts every test from resetGameState(), so option values set by an earlier test do not
        // affect what loadOptions() is checked to read.
        resetGameState();
        // Only the user folder gets subfolders, so the data folder is empty unless something
        // writes into it.
        for (const char* folder : {"data", "user/Option/sav", "user/replay", "user/ScreenShots"})
            fs::create_directories(cwd.root() / folder);
        // The data folder is passed first and the user folder second.
        setGameFolders((cwd.root() / "data").c_str(), user.c_str());
    }
    // Empty folder strings put the paths back to the setting every other test expects.
    void TearDown() override { setGameFolders("", ""); }

    TempGameFolder cwd{std::initializer_list<const char*>{}};
    // Declared after cwd because members are built in declaration order, and this path needs
    // cwd.root().
    fs::path user = cwd.root() / "user";
};

TEST_F(UserFolderTest, OptionsAndTheDataResetUseTheUserFolder) {
    // A value other than the default, so reading 73 shows the options file in the user folder was
    // the one read.
    writeTextFile(user / "Option/volumese.dat", "73\r\n");
    loadOptions();
    EXPECT_EQ(game.options.seVolume, 73);

    writeTextFile(user / "replay/a-000000001pts.rpy", "x");
    writeTextFile(user / "ScreenShots/SS0001.bmp", "x");
    // The reset runs before saving, so the saved files hold the reset values (volume 50, start 0)
    // and not the 73 read earlier.
    resetAllData();
    saveOptions();

    EXPECT_TRUE(fs::is_empty(user / "replay"));
    EXPECT_TRUE(fs::is_empty(user / "ScreenShots"));
    EXPECT_EQ(readTextFile(user / "Option/volumese.dat"), "50\r\n");
    EXPECT_EQ(readTextFile(user / "Option/start0.dat"), "0\r\n");
    EXPECT_TRUE(fs::is_empty(cwd.root() / "data"));
    // The scratch root still holds only its two folders, data and user, so no file was written
    // beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(cwd.root()), fs::directory_iterator()), 2);
}

TEST_F(UserFolderTest, WithoutAUserFolderNothingIsReadOrWritten) {
    writeTextFile(user / "Option/volumese.dat", "73\r\n");
    setGameFolders((cwd.root() / "data").c_str(), nullptr);
    // Set before loading: keeping 20 shows loadOptions() read nothing, even though the user folder
    // holds a file with 73.
    game.options.seVolume = 20;
    loadOptions();
    EXPECT_EQ(game.options.seVolume, 20);
    saveOptions();
    resetAllData();
    // Neither saving nor the reset touched the user folder once it was unset.
    EXPECT_EQ(readTextFile(user / "Option/volumese.dat"), "73\r\n");
    EXPECT_FALSE(fs::exists(user / "Option/screen.dat"));
    EXPECT_EQ(std::distance(fs::directory_iterator(cwd.root()), fs::directory_iterator()), 2);
}
