/*
 * Tests save slots stored as one text line in Option/sav/saveNN.dat. Slot 0 saves the current
 * values, and other slots save the stage-start snapshot. A load fills both the values and the
 * snapshot. The line is the date, difficulty and stage followed by the game values, 23 numbers in
 * all. Any damage makes the whole slot count as damaged and leaves the game unchanged. Slots
 * outside 0..60, or with no file, read as missing, and a write with no sav folder fails.
 */
#include "persist/save_slots.h"

#include <gtest/gtest.h>

#include "shell/temp_game_folder.h"

class SaveSlotsTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    TempGameFolder folder;
};

namespace {

// Every field is set away from its default, and two fields follow the score, so loading the
// snapshot in place of the values shows as a mismatch. extendCounter is the score modulo 1000000:
// 7654321 gives 654321.
GameValues someValues(int32_t score) {
    GameValues v;
    v.score = score;
    v.extendCounter = score % 1000000;
    v.rank = 450;
    v.livesStock = 2;
    v.bombs = 9;
    v.itemCycle = 5;
    v.stageClearCount = 4;
    v.lifeLostMark = 1;
    v.savedWeaponKind[1] = 2;
    v.savedWeaponLevel[0] = 3;
    v.weaponKind[0] = 1;
    v.weaponLevel[1] = 5;
    return v;
}

}  // namespace

TEST_F(SaveSlotsTest, SlotZeroKeepsTheCurrentValuesOtherSlotsTheStageStartAndBothReadBack) {
    game.play.difficulty = 3;
    game.play.stage = 5;
    game.play.values = someValues(7654321);
    game.play.stageStartSnapshot = someValues(1200000);
    ASSERT_TRUE(writeSaveSlot(0));
    // Slot 60 is the highest accepted slot. Unlike slot 0, it stores stageStartSnapshot, which is
    // why it reads back with score 1200000.
    ASSERT_TRUE(writeSaveSlot(60));

    for (const auto& [slot, score] : {std::pair{0, 7654321}, std::pair{60, 1200000}}) {
        SCOPED_TRACE(slot);
        resetGameState();
        ASSERT_TRUE(readSaveSlot(slot));
        EXPECT_EQ(game.play.difficulty, 3);
        EXPECT_EQ(game.play.stage, 5);
        EXPECT_TRUE(game.play.values == someValues(score));
        // A load from the pause restarts the stage from these values.
        EXPECT_TRUE(game.play.stageStartSnapshot == someValues(score));
    }
}

TEST_F(SaveSlotsTest, TheLineStartsWithTheDateAndHoldsTwentyThreeNumbers) {
    const SaveSlotRecord record{2015, 3, 1, 9, 5, 1, 5, someValues(1234)};
    char text[kSlotTextCapacity];
    const int length = formatSaveSlotText(record, text, sizeof text);
    // The first five numbers are the date fields (the second is the month), then come difficulty
    // 3... here 1, then stage 5, then sixteen values. These run from score 1234 and extendCounter
    // 1234 through rank, lives, bombs and the counters, then the saved weapon kinds and levels,
    // and then the current weapon kinds and levels.
    EXPECT_EQ(std::string(text, length),
              "2015 3 1 9 5 1 5 1234 1234 450 2 9 5 4 1 0 2 3 0 1 0 0 5\r\n");
    SaveSlotRecord back{};
    ASSERT_TRUE(parseSaveSlotText(text, length, back));
    EXPECT_TRUE(back == record);
}

TEST_F(SaveSlotsTest, DamagedSlotsAreRefusedWholeAndChangeNothing) {
    const std::string good = "2015 3 1 9 5 1 5 1234 1234 450 2 9 5 4 1 0 2 3 0 1 0 0 5";
    // Splits the good line on spaces and swaps in one field. Running the loop while start <= size
    // handles the last field: find returns npos, end becomes the size, and start moves past the
    // end. For example, replaced(6, "0") turns the stage 5 into 0.
    auto replaced = [&](int field, const char* value) {
        std::string line;
        int index = 0;
        size_t start = 0;
        while (start <= good.size()) {
            const size_t end = std::min(good.find(' ', start), good.size());
            line += (index == field ? std::string(value) : good.substr(start, end - start));
            line += end < good.size() ? " " : "";
            start = end + 1;
            ++index;
        }
        return line;
    };
    struct Case {
        const char* name;
        std::string text;
    };
    // Each case damages the line in exactly one way. By index, field 7 is the score, 9 the rank,
    // 10 the lives, 11 the bombs, 19 the first weapon kind and 21 the first weapon level.
    const Case cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, 30)},
        {"a word", replaced(9, "lots")},
        {"stage 0", replaced(6, "0")},
        {"stage 99", replaced(6, "99")},
        {"unknown difficulty", replaced(5, "4")},
        {"negative lives", replaced(10, "-2")},
        {"no lives", replaced(10, "0")},
        {"weapon level 9", replaced(21, "9")},
        {"weapon kind 3", replaced(19, "3")},
        {"bombs 11", replaced(11, "11")},
        {"rank 1001", replaced(9, "1001")},
        {"score past the cap", replaced(7, "100000000")},
        {"beyond 64 bits", replaced(7, "99999999999999999999999")},
        {"month 13", replaced(1, "13")},
        {"a 24th number", good + " 7"},
        {"text after the line", good + "\r\nx"},
        {"a zero byte", good.substr(0, 10) + std::string(1, '\0') + good.substr(11)},
        {"oversized", good + std::string(300, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeTextFile("Option/sav/save07.dat", c.text);
        resetGameState();
        SaveSlotRecord record{};
        EXPECT_EQ(readSaveSlotRecord(7, record), SlotRead::kDamaged);
        EXPECT_FALSE(readSaveSlot(7));
        // The stage and values must still be the ones resetGameState left, which shows a damaged
        // slot changes nothing in the game.
        EXPECT_EQ(game.play.stage, 0);
        EXPECT_TRUE(game.play.values == GameValues{});
    }
    // The same line with its CRLF reads as valid, so each damaged case fails only because of its
    // one flaw.
    writeTextFile("Option/sav/save07.dat", good + "\r\n");
    SaveSlotRecord record{};
    EXPECT_EQ(readSaveSlotRecord(7, record), SlotRead::kValid);
    // A slot with no file and slots outside 0..60 all read as missing rather than damaged.
    EXPECT_EQ(readSaveSlotRecord(8, record), SlotRead::kMissing);
    EXPECT_EQ(readSaveSlotRecord(61, record), SlotRead::kMissing);
    EXPECT_EQ(readSaveSlotRecord(-1, record), SlotRead::kMissing);
}

TEST(SaveSlotsWithoutFolder, AWriteIntoAMissingFolderFailsAndIsReported) {
    // Only Option/ exists, with no sav folder, so both the in-range slot 1 and the out-of-range
    // slot 61 fail to write.
    TempGameFolder bare({"Option"});
    resetGameState();
    game.play.stage = 2;
    EXPECT_FALSE(writeSaveSlot(1));
    EXPECT_FALSE(writeSaveSlot(61));
}
