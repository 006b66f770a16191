// Game paths to files, and the start-up choice of the data folder and the player's folder.
#include "platform/game_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/temp_game_folder.h"

namespace fs = std::filesystem;

namespace {

// The buffer starts as "unchanged", so a refusal shows what gameFilePath left in it. "(refused: )"
// means the buffer was emptied, not left as it was.
std::string filePath(const char* gamePath) {
    char out[kMaxFilePath] = "unchanged";
    return gameFilePath(gamePath, out, sizeof out) ? std::string(out)
                                                   : "(refused: " + std::string(out) + ")";
}

// Leaves the folders as every other test expects them: everything in the current folder.
class GameFolders : public ::testing::Test {
protected:
    // Both folders empty means game paths are used exactly as given.
    void TearDown() override { setGameFolders("", ""); }
};

TEST_F(GameFolders, DataTreesAndPlayerFilesGoToTheirOwnFolders) {
    // The data folder is given without a trailing slash and the user folder with one. The expected
    // paths below have exactly one separator in either case.
    ASSERT_TRUE(setGameFolders("/games/share/korvanth", "/home/p/.local/share/korvanth/"));
    // "data/" and "data_noenc/" paths go under the data folder, other relative paths go under the
    // user folder, and an absolute path is returned unchanged.
    const struct {
        const char* gamePath;
        std::string file;
    } cases[] = {
        {"data/se/hit.wav", "/games/share/korvanth/data/se/hit.wav"},
        {"data_noenc/map/stage01/map.fmf", "/games/share/korvanth/data_noenc/map/stage01/map.fmf"},
        {"Option/screen.dat", "/home/p/.local/share/korvanth/Option/screen.dat"},
        {"ScreenShots/SS0001.bmp", "/home/p/.local/share/korvanth/ScreenShots/SS0001.bmp"},
        {"database/x", "/home/p/.local/share/korvanth/database/x"},  // only whole folder names
        {"/tmp/elsewhere.png", "/tmp/elsewhere.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filePath(c.gamePath), c.file) << c.gamePath;
}

// With no user folder, data paths still resolve, while player paths and a null path are refused
// with an emptied buffer.
TEST_F(GameFolders, WithoutAUserFolderOnlyTheDataIsReachable) {
    ASSERT_TRUE(setGameFolders("/d", nullptr));
    EXPECT_EQ(filePath("data/balance.txt"), "/d/data/balance.txt");
    EXPECT_EQ(filePath("Option/screen.dat"), "(refused: )");
    EXPECT_EQ(filePath(nullptr), "(refused: )");
    // Going back to empty folders makes player paths pass through unchanged again.
    ASSERT_TRUE(setGameFolders("", ""));
    EXPECT_EQ(filePath("Option/screen.dat"), "Option/screen.dat");

    // "data/balance.txt" plus its terminator needs 17 bytes. An 8-byte buffer is refused and left
    // empty rather than cut short.
    char small[8] = "x";
    EXPECT_FALSE(gameFilePath("data/balance.txt", small, sizeof small));
    EXPECT_STREQ(small, "");
    // A data folder of kMaxFilePath characters has no room for its terminator, so the call reports
    // failure. The next line shows the user folder "/u" from the same call is still in effect.
    EXPECT_FALSE(setGameFolders(std::string(kMaxFilePath, 'a').c_str(), "/u"));
    EXPECT_EQ(filePath("Option/x"), "/u/Option/x");
}

// A scratch folder with a program folder and, where asked, a data folder beside it or
// installed under ../share/korvanth, holding the required files and shipped options.
class FolderSearchTest : public GameFolders {
protected:
    // Writes each required file as one byte of text, plus a shipped Option/volumese.dat of 50. The
    // search tests use that file to tell a copied options file from one the player changed.
    void makeData(const fs::path& folder) {
        for (const char* file : kRequired) {
            fs::create_directories((folder / file).parent_path());
            writeTextFile(folder / file, "x");
        }
        fs::create_directories(folder / "Option");
        writeTextFile(folder / "Option" / "volumese.dat", "50\r\n");
    }

    // The environment as given; "" stands for unset.
    FolderSetup setUp(const std::string& xdg, const std::string& home) {
        // Empty strings become null pointers, as for unset variables. The install path is relative
        // to the program folder, and the count 2 matches the two entries of kRequired.
        const FolderSearch search = {program.c_str(),
                                     "../share/korvanth",
                                     xdg.empty() ? nullptr : xdg.c_str(),
                                     home.empty() ? nullptr : home.c_str(),
                                     kRequired,
                                     2};
        // Any explanation goes into message, which the tests read for both the no-saving and
        // missing-data outcomes.
        return setUpGameFolders(search, message, sizeof message);
    }
    std::string under(const char* name) const { return (root / name).string(); }

    // The second entry is the one MissingOrIncompleteDataNamesWhereItLooked deletes to make the
    // data incomplete.
    static constexpr const char* kRequired[] = {"data/balance.txt",
                                                "data_noenc/map/stage01/map.fmf"};
    // The members below depend on scratch and on each other, so their declaration order is also
    // the order they are built in.
    TempGameFolder scratch{std::initializer_list<const char*>{}};
    fs::path root = scratch.root();
    // The program folder is given with a trailing slash. The expected paths in the portable test
    // are this string with the game path appended.
    std::string program = (root / "prefix" / "bin").string() + "/";
    // This is where prefix/bin plus "../share/korvanth" leads, which is the installed layout.
    fs::path installed = root / "prefix" / "share" / "korvanth";
    // Twice the path limit, since the missing-data message names two folders.
    char message[2 * kMaxFilePath] = "";
};

// Data beside the program makes the copy portable: player files also go beside the program, and no
// per-user folder is made.
TEST_F(FolderSearchTest, APortableCopyKeepsEverythingBesideTheProgram) {
    makeData(program);
    ASSERT_EQ(setUp(under("xdg"), under("home")), FolderSetup::kReady);
    EXPECT_EQ(filePath("data/balance.txt"), program + "data/balance.txt");
    EXPECT_EQ(filePath("Option/screen.dat"), program + "Option/screen.dat");
    EXPECT_FALSE(fs::exists(root / "xdg"));
}

// With the data only in the installed layout, player files move to a per-user folder chosen from
// XDG_DATA_HOME, or else from HOME.
TEST_F(FolderSearchTest, AnInstalledGameKeepsThePlayersFilesPerUser) {
    makeData(installed);
    const struct {
        const char* name;
        std::string xdg, home;
        const char* userFolder;  // below the scratch folder
    } cases[] = {
        {"XDG_DATA_HOME", under("xdg"), under("home"), "xdg/korvanth"},
        {"no XDG_DATA_HOME", "", under("home"), "home/.local/share/korvanth"},
        {"a relative XDG_DATA_HOME is ignored", "xdg", under("home"), "home/.local/share/korvanth"},
    };
    // Each case calls the search again on the same scratch folder, and each must point at its own
    // user folder.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(setUp(c.xdg, c.home), FolderSetup::kReady) << message;
        const fs::path user = root / c.userFolder;
        EXPECT_EQ(filePath("Option/sav/save00.dat"), (user / "Option/sav/save00.dat").string());
        EXPECT_EQ(filePath("data/balance.txt"), (installed / "data/balance.txt").string());
        // The search itself makes these subfolders, since makeData creates none of them under the
        // user folder.
        for (const char* folder : {"Option/sav", "replay", "ScreenShots"})
            EXPECT_TRUE(fs::is_directory(user / folder)) << folder;
        // The shipped options file from makeData is copied into the new user folder.
        EXPECT_EQ(readTextFile(user / "Option/volumese.dat"), "50\r\n");
    }
}

// The second search finds the user folder already there. It keeps the player's 73 and only remakes
// the missing replay folder.
TEST_F(FolderSearchTest, TheShippedOptionsAreCopiedOnlyIntoANewUserFolder) {
    makeData(installed);
    ASSERT_EQ(setUp(under("xdg"), ""), FolderSetup::kReady);
    writeTextFile(root / "xdg/korvanth/Option/volumese.dat", "73\r\n");
    fs::remove_all(root / "xdg/korvanth/replay");
    ASSERT_EQ(setUp(under("xdg"), ""), FolderSetup::kReady);
    EXPECT_EQ(readTextFile(root / "xdg/korvanth/Option/volumese.dat"), "73\r\n");
    EXPECT_TRUE(fs::is_directory(root / "xdg/korvanth/replay"));  // made again
}

// When no user folder can be made, the outcome is kNoSaving rather than failure. Data still
// resolves, and every player path is refused.
TEST_F(FolderSearchTest, NoUsableUserFolderMeansPlayingWithoutSaving) {
    makeData(installed);
    // A plain file, so a folder path below it cannot be created.
    writeTextFile(root / "a-file", "");
    const struct {
        const char* name;
        std::string xdg, home;
        std::string said;
    } cases[] = {
        {"cannot be made", under("a-file/xdg"), under("home"),
         "cannot use " + under("a-file/xdg/korvanth") + " ("},
        {"nowhere to make it", "", "", "neither XDG_DATA_HOME nor HOME is set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(setUp(c.xdg, c.home), FolderSetup::kNoSaving);
        EXPECT_NE(std::string(message).find(c.said), std::string::npos) << message;
        EXPECT_NE(std::string(message).find("without saving"), std::string::npos) << message;
        EXPECT_EQ(filePath("Option/screen.dat"), "(refused: )");
        EXPECT_EQ(filePath("data/balance.txt"), (installed / "data/balance.txt").string());
    }
}

// With no data in either place, the message names the program folder without its trailing slash,
// and then the installed folder.
TEST_F(FolderSearchTest, MissingOrIncompleteDataNamesWhereItLooked) {
    EXPECT_EQ(setUp(under("xdg"), under("home")), FolderSetup::kNoData);
    EXPECT_EQ(std::string(message), "the game data is missing: no data/ or data_noenc/ folder in " +
                                        (root / "prefix/bin").string() + " or in " +
                                        installed.string());

    makeData(installed);
    // Removing only the map file makes the message name that file and the folder where it was
    // looked for.
    fs::remove(installed / kRequired[1]);
    EXPECT_EQ(setUp(under("xdg"), under("home")), FolderSetup::kNoData);
    EXPECT_EQ(std::string(message),
              "the game data in " + installed.string() +
                  " is incomplete: data_noenc/map/stage01/map.fmf is missing");
    // No user folder is made when the data check fails.
    EXPECT_FALSE(fs::exists(root / "xdg"));
}

}  // namespace
