/*
 * Tests loading of data/balance.txt into balanceTable, indexed [row][block] over 4 rows and 6
 * blocks. Value lines fill the table in file order, and title lines are skipped. A short or
 * missing file, or a value outside 0..100000, leaves the defaults in place, and each rejected
 * value logs one line to stderr. leadingInteger parses like atoi, clamped to the int32 range, and
 * lines may end in CRLF, CR or LF.
 */
#include "persist/balance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/temp_game_folder.h"

class BalanceTest : public ::testing::Test {
protected:
    // Each fixture test writes into data/ inside its own temporary game folder, so the folder is
    // made before any file is written there.
    void SetUp() override { std::filesystem::create_directories("data"); }
    TempGameFolder folder;

    // A file whose value lines hold 100 x block + difficulty and whose other lines are titles.
    static std::string balanceFile(int lines) {
        std::string text;
        for (int line = 0; line < lines; ++line) {
            const int block = (line - 1) / 6;
            const int row = (line - 1) % 6;
            if (line >= 1 && block < 6 && row < 4) {
                text += std::to_string(100 * block + row) + " value\r\n";
            } else {
                text += "title 999\r\n";
            }
        }
        return text;
    }
};

TEST_F(BalanceTest, ValueLinesFillTheTableAndTitleLinesAreSkipped) {
    writeTextFile("data/balance.txt", balanceFile(40));
    loadBalance();
    for (int block = 0; block < 6; ++block) {
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(balanceTable[row][block], 100 * block + row);
    }
}

// Only the first value line is present. It lands in [0][0], and every later cell keeps its
// default, such as 1700 in the next cell.
TEST_F(BalanceTest, AShortFileKeepsTheDefaultsPastItsEnd) {
    writeTextFile("data/balance.txt", "BALANCE\n1800 easy\n");
    loadBalance();
    EXPECT_EQ(balanceTable[0][0], 1800);
    EXPECT_EQ(balanceTable[1][0], 1700);
    EXPECT_EQ(balanceTable[3][5], 1000);
    EXPECT_EQ(balanceTable[0][4], 550);
}

TEST_F(BalanceTest, AMissingFileKeepsTheDefaults) {
    // The table is spoiled before loading. A missing file must still restore the default 1175, not
    // merely leave the table as it was.
    balanceTable[2][3] = 5;
    loadBalance();
    EXPECT_EQ(balanceTable[0][0], 2050);
    EXPECT_EQ(balanceTable[2][3], 1175);
    EXPECT_EQ(balanceTable[1][5], 800);
}

TEST(BalanceLine, LeadingIntegerReadsLikeAtoi) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // Leading blanks and one sign are skipped, and reading stops at the first non-digit. No digits
    // at all gives 0, and values past the int32 range clamp to its ends.
    const Case cases[] = {{"1800", 1800},
                          {"  \t-25x", -25},
                          {"+7 apples", 7},
                          {"abc 12", 0},
                          {"", 0},
                          {"- 3", 0},
                          {"12.9", 12},
                          {"99999999999", 2147483647},
                          {"-99999999999", -2147483647 - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(leadingInteger(c.text), c.value) << c.text;
}

// Values the formulas cannot hold keep their defaults, each named on one line of stderr.
TEST_F(BalanceTest, OutOfBoundsValuesKeepTheirDefaults) {
    struct Case {
        const char* line;
        int32_t value;
        bool logged;
    };
    // The bounds are 0 to 100000 inclusive. 99999999999 clamps to INT32_MAX in leadingInteger and
    // is then rejected like any other value past the bound.
    const Case cases[] = {{"0", 0, false},          {"100000", 100000, false},
                          {"100001", 2050, true},   {"-1", 2050, true},
                          {"21474837", 2050, true}, {"99999999999", 2050, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The 1600 on the next line checks that a rejected value still uses up its cell, so the
        // following value lands in [1][0] and not [0][0].
        writeTextFile("data/balance.txt", std::string("BALANCE\r\n") + c.line + "\r\n1600\r\n");
        testing::internal::CaptureStderr();
        loadBalance();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(balanceTable[0][0], c.value);
        EXPECT_EQ(balanceTable[1][0], 1600);
        // A rejected value must log exactly one stderr line, and an accepted one must log nothing.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), c.logged ? 1 : 0) << log;
    }
}

TEST_F(BalanceTest, LinesMayEndInCrAloneOrLfAlone) {
    for (const char* end : {"\r", "\n"}) {
        std::string text = balanceFile(40);
        // Each CRLF is replaced by a single character. The search then resumes at the same index,
        // where no CRLF can start any more.
        for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
            text.replace(at, 2, end);
        }
        writeTextFile("data/balance.txt", text);
        loadBalance();
        // Cell [3][5] is filled by the last value line. Reading 503 there shows every earlier line
        // was split at the right place.
        EXPECT_EQ(balanceTable[3][5], 503);
    }
}
