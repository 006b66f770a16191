#include "persist/atomic_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persist/number_file.h"
#include "persist/write_report.h"
#include "shell/temp_game_folder.h"

TEST(AtomicWrite, AWriteStoppedBeforeTheRenameLeavesTheOldFileWhole) {
    TempGameFolder folder;
    writeTextFile("Option/screen.dat", "1011\r\n");
    const std::string next = "21110\r\n";
    ASSERT_TRUE(writeTemporaryFile("Option/screen.dat", next.data(), next.size()));
    // The program dies here: the old file is still there, whole, and still what a reader gets.
    EXPECT_EQ(readTextFile("Option/screen.dat"), "1011\r\n");
    int64_t value = 0;
    EXPECT_TRUE(readNumberFile("Option/screen.dat", 0, 99999, &value));
    EXPECT_EQ(value, 1011);
    // Once renamed the new content is the file, and no temporary file is left.
    ASSERT_TRUE(replaceWithTemporaryFile("Option/screen.dat"));
    EXPECT_EQ(readTextFile("Option/screen.dat"), next);
    EXPECT_FALSE(std::filesystem::exists("Option/screen.dat.tmp"));
}

TEST(AtomicWrite, AFailedWriteKeepsTheOldFileAndIsReportedOnScreen) {
    TempGameFolder folder;
    clearWriteReport();
    // A folder in the way of the temporary file: nothing can be written.
    writeTextFile("Option/score0.dat", "777\r\n");
    std::filesystem::create_directory("Option/score0.dat.tmp");
    std::filesystem::create_directory("Option/score0.dat.tmp/x");
    EXPECT_FALSE(writeNumberFile("Option/score0.dat", 5));
    EXPECT_EQ(readTextFile("Option/score0.dat"), "777\r\n");
    ASSERT_NE(writeReportText(), nullptr);
    EXPECT_STREQ(writeReportText(), "NOT SAVED score0.dat");

    // The report shows for a few seconds, then goes.
    for (int frame = 0; frame < 1000 && writeReportText() != nullptr; ++frame)
        advanceWriteReport();
    EXPECT_EQ(writeReportText(), nullptr);
    EXPECT_FALSE(writeFileAtomically("no_such_folder/file.dat", "1", 1));
    EXPECT_NE(writeReportText(), nullptr);
    clearWriteReport();
}
