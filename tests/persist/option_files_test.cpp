/*
 * Tests the option and record files under Option/, each of which holds one decimal number followed
 * by CRLF. Every value that is saved and read back must come back unchanged. Display settings are
 * packed as decimal digits into screen.dat, and key and pad slots each have their own numbered
 * file. A missing file gives the default, except for volumes, which keep their value. A bad value
 * leaves its field as it was, and with no Option folder nothing is written.
 */
#include "persist/option_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "input/buttons.h"
#include "shell/temp_game_folder.h"

class OptionFilesTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    TempGameFolder folder;
};

TEST_F(OptionFilesTest, EveryOptionAndRecordSurvivesAWriteAndARead) {
    Options& o = game.options;
    o.windowed = 1;
    o.largeScreen = 0;
    o.aspectRatio = 2;
    o.verticalScreen = 0;
    o.verticalControl = 0;
    o.seVolume = 80;
    o.musicVolume = 100;
    // Each key slot gets a distinct value, so files swapped between slots would show up as a
    // mismatch.
    for (int i = 0; i < kKeyButtonCount; ++i)
        o.keyConfig[i] = 100 + i;
    for (int i = kPadShot; i < kPadButtonCount; ++i)
        o.padConfig[i] = 15 - i;  // 11 .. 8: only the assignable buttons 4..11 are kept
    o.screenshotNumber = 42;
    // saveHighScore stores the current score under the current difficulty, so it is called once
    // per difficulty with that difficulty set.
    for (int d = 0; d < 4; ++d) {
        game.play.difficulty = static_cast<int16_t>(d);
        game.play.values.score = 1000 * (d + 1);
        saveHighScore();
        game.records.highestStage[d] = static_cast<int16_t>(d + 3);
    }
    const Options saved = game.options;
    const KeptRecords savedRecords = game.records;
    saveOptions();
    saveHighestStages();
    saveScreenshotNumber();

    // Clearing the state between save and load means every compared value must have come back from
    // the files.
    resetGameState();
    loadOptions();
    loadHighScores();
    loadHighestStages();
    loadScreenshotNumber();
    EXPECT_EQ(o.windowed, saved.windowed);
    EXPECT_EQ(o.largeScreen, saved.largeScreen);
    EXPECT_EQ(o.aspectRatio, saved.aspectRatio);
    EXPECT_EQ(o.verticalScreen, saved.verticalScreen);
    EXPECT_EQ(o.verticalControl, saved.verticalControl);
    EXPECT_EQ(o.seVolume, saved.seVolume);
    EXPECT_EQ(o.musicVolume, saved.musicVolume);
    for (int i = 0; i < kKeyButtonCount; ++i)
        EXPECT_EQ(o.keyConfig[i], saved.keyConfig[i]);
    for (int i = 0; i < kPadButtonCount; ++i)
        EXPECT_EQ(o.padConfig[i], saved.padConfig[i]);
    EXPECT_EQ(o.screenshotNumber, 42);
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(game.records.hiScore[d], savedRecords.hiScore[d]);
        EXPECT_EQ(game.records.highestStage[d], savedRecords.highestStage[d]);
    }
}

TEST_F(OptionFilesTest, FilesHoldOneDecimalLineInTheirOwnOrder) {
    game.options.keyConfig[kKeyButtonRight] = 205;
    game.options.keyConfig[kKeyButtonUp] = 200;
    saveOptions();
    EXPECT_EQ(readTextFile("Option/screen.dat"), "1011\r\n");   // the defaults packed
    // confKey1 holds the RIGHT key and confKey2 the UP key, so the file numbers follow this order
    // and not the field names.
    EXPECT_EQ(readTextFile("Option/confKey1.dat"), "205\r\n");  // RIGHT before UP
    EXPECT_EQ(readTextFile("Option/confKey2.dat"), "200\r\n");
    EXPECT_EQ(readTextFile("Option/confPad3.dat"), "7\r\n");       // PAUSE
    EXPECT_FALSE(std::filesystem::exists("Option/confPad4.dat"));  // pad directions not kept
}

TEST_F(OptionFilesTest, PackedDisplayOptionsUnpack) {
    // The digits are, in order, aspect ratio, large screen, windowed, vertical screen and vertical
    // control. Here 21110 gives 2, 1, 1, 1, 0. The default "1011" is the same number with its
    // leading aspect digit 0 dropped. The leading space and bare LF are accepted.
    writeTextFile("Option/screen.dat", " 21110\n");
    loadOptions();
    EXPECT_EQ(game.options.aspectRatio, 2);
    EXPECT_EQ(game.options.largeScreen, 1);
    EXPECT_EQ(game.options.windowed, 1);
    EXPECT_EQ(game.options.verticalScreen, 1);
    EXPECT_EQ(game.options.verticalControl, 0);
}

TEST_F(OptionFilesTest, MissingFilesGiveTheDefaultsAndKeepTheVolumes) {
    game.options.seVolume = 30;
    game.options.windowed = 1;
    game.options.keyConfig[kKeyButtonShot] = 57;
    loadOptions();
    // No volume file exists, so seVolume keeps the 30 set above instead of being reset. Windowed
    // and the shot key do go back to their defaults.
    EXPECT_EQ(game.options.seVolume, 30);
    EXPECT_EQ(game.options.musicVolume, 50) << "the shipped default";
    EXPECT_EQ(game.options.windowed, 0);
    EXPECT_EQ(game.options.largeScreen, 1);
    EXPECT_EQ(game.options.keyConfig[kKeyButtonShot], 44);
}

// A value the option cannot have is ignored: the field keeps what it had.
TEST_F(OptionFilesTest, OutOfRangeOrNonNumericValuesAreIgnored) {
    struct Case {
        const char* file;
        const char* text;
    };
    // Each file holds one value the option cannot have. The rejected values include: past the
    // 0..100 volume range, past 0..255 for a key, outside the assignable pad buttons, a word, a
    // number too big for 64 bits, and a negative packed display value.
    const Case cases[] = {{"Option/volumese.dat", "101"},
                          {"Option/volumemusic.dat", "-1"},
                          {"Option/confKey0.dat", "256"},
                          {"Option/confKey8.dat", "-5"},
                          {"Option/confPad0.dat", "16"},
                          {"Option/confPad1.dat", "3"},  // a direction, not a button
                          {"Option/confPad2.dat", "12"},
                          {"Option/confPad3.dat", "abc"},
                          {"Option/confKey4.dat", "99999999999999999999"},
                          {"Option/screen.dat", "-1011"}};
    for (const Case& c : cases)
        writeTextFile(c.file, c.text);
    // The volumes are set to non-default values, so "ignored" can be told apart from "reset to the
    // default".
    game.options.seVolume = 30;
    game.options.musicVolume = 40;
    loadOptions();
    // A default-constructed Options is the reference for what each key and pad slot must still
    // hold.
    const Options defaults;
    EXPECT_EQ(game.options.seVolume, 30);
    EXPECT_EQ(game.options.musicVolume, 40);
    for (int i = 0; i < kKeyButtonCount; ++i) {
        EXPECT_EQ(game.options.keyConfig[i], defaults.keyConfig[i]);
    }
    for (int i = 0; i < kPadButtonCount; ++i) {
        EXPECT_EQ(game.options.padConfig[i], defaults.padConfig[i]);
    }
    EXPECT_EQ(game.options.largeScreen, 1);
}

TEST_F(OptionFilesTest, EachBadPartOfTheDisplayValueIsIgnoredAlone) {
    // Each digit is checked on its own. The valid large-screen 0 and vertical-control 0 are
    // applied, while the bad aspect, windowed and vertical-screen digits keep their defaults.
    writeTextFile("Option/screen.dat", "30290");  // aspect 3, windowed 2: both ignored
    loadOptions();
    EXPECT_EQ(game.options.aspectRatio, 0);
    EXPECT_EQ(game.options.largeScreen, 0);
    EXPECT_EQ(game.options.windowed, 0);
    EXPECT_EQ(game.options.verticalScreen, 1);  // digit 9 ignored, default kept
    EXPECT_EQ(game.options.verticalControl, 0);
}

TEST_F(OptionFilesTest, RecordsOutsideTheirRangeAreIgnored) {
    // A highest stage of 10 is accepted, while 11 and -3 are dropped. A score of 12345678 is
    // accepted.
    writeTextFile("Option/start0.dat", "11");
    writeTextFile("Option/start1.dat", "-3");
    writeTextFile("Option/start2.dat", "10");
    writeTextFile("Option/score3.dat", "12345678\r\n");
    loadHighestStages();
    loadHighScores();
    EXPECT_EQ(game.records.highestStage[0], 0);
    EXPECT_EQ(game.records.highestStage[1], 0);
    EXPECT_EQ(game.records.highestStage[2], 10);
    EXPECT_EQ(game.records.hiScore[3], 12345678);
}

TEST(OptionFilesWithoutFolder, WritesNothingAndKeepsTheDefaults) {
    resetGameState();
    // The game folder is created with no subfolders, so the saves have nowhere to write. The root
    // must stay empty, and the loads must leave the defaults in place.
    TempGameFolder bare({});
    saveOptions();
    saveHighScore();
    saveHighestStages();
    saveScreenshotNumber();
    loadOptions();
    loadHighScores();
    EXPECT_TRUE(std::filesystem::is_empty(bare.root()));
    EXPECT_EQ(game.options.largeScreen, 1);
}
