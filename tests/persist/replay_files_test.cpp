/*
 * Tests replay files under replay/. A replay is the whole replay buffer written as-is, and byte 0
 * sets the difficulty when it is read back. Saved names follow a difficulty-score pattern, and a
 * name that is already taken gets a numeric suffix. A refused file leaves the game state
 * untouched, while a short or long file is loaded with zeros past its end or cut to the buffer
 * size. The list holds only .rpy files with names of 4 to 28 characters, sorted by name, each
 * marked playable or not.
 */
#include "persist/replay_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "shell/temp_game_folder.h"

class ReplayFilesTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    TempGameFolder folder;
};

TEST_F(ReplayFilesTest, ASavedReplayIsTheWholeBufferAndReadsBackWhole) {
    game.play.difficulty = 1;
    game.play.values.score = 1234567;
    // The pattern fills bytes 1 onward with values 0..63 (i*13 masked by 0x3F), so a shifted or
    // partly written buffer fails the memcmp below.
    for (int i = 1; i < kReplayBufferSize; ++i)
        game.replay.replayBuffer[i] = static_cast<uint8_t>(i * 13 & 0x3F);
    game.replay.replayBuffer[0] = 1;
    ASSERT_TRUE(writeReplayFile());
    // The name is the difficulty's name followed by the score padded to nine digits: 1234567
    // becomes 001234567.
    const char* name = "NORMAL-001234567pts.rpy";
    // The file is the whole buffer regardless of how much of it was played, so its size is the
    // full buffer size.
    EXPECT_EQ(std::filesystem::file_size(std::filesystem::path("replay") / name), 512000u);

    const ReplayState written = game.replay;
    resetGameState();
    // Difficulty 3 is set before the read, so the 1 checked below can only have come from byte 0
    // of the file.
    game.play.difficulty = 3;
    ASSERT_EQ(readReplayFile(name), ReplayRead::kLoaded);
    EXPECT_EQ(game.play.difficulty, 1);
    EXPECT_EQ(game.replay.replayFrame, 1);
    EXPECT_EQ(std::memcmp(game.replay.replayBuffer, written.replayBuffer, kReplayBufferSize), 0);
}

TEST_F(ReplayFilesTest, ASecondReplayOfTheSameNameGetsASuffixInsteadOfOverwriting) {
    game.play.difficulty = 3;
    game.play.values.score = 42;
    game.replay.replayBuffer[0] = 3;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(writeReplayFile());
    EXPECT_EQ(listReplayFiles(), 3);
    // The suffixed names sort first because '-' comes before '.' in byte order.
    EXPECT_STREQ(replayList.names[0], "INSANE-000000042pts-2.rpy");
    EXPECT_STREQ(replayList.names[1], "INSANE-000000042pts-3.rpy");
    EXPECT_STREQ(replayList.names[2], "INSANE-000000042pts.rpy");
}

TEST_F(ReplayFilesTest, BadFilesAreRefusedOrReadWithZerosAndNeverChangeWhatTheyRefuse) {
    struct Case {
        const char* name;
        std::string bytes;
        ReplayRead read;
    };
    // The file is 100 bytes longer than the buffer. Only the first kReplayBufferSize bytes are
    // expected to be kept.
    std::string oversized(kReplayBufferSize + 100, '\x3F');
    oversized[0] = 2;
    const Case cases[] = {
        {"empty", "", ReplayRead::kUnreadable},
        {"difficulty 4", std::string("\x04\x10\x10", 3), ReplayRead::kBadDifficulty},
        {"difficulty -1", std::string("\xFF\x10", 2), ReplayRead::kBadDifficulty},
        {"truncated", std::string("\x02\x11\x12", 3), ReplayRead::kLoaded},
        {"oversized", oversized, ReplayRead::kLoaded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetGameState();
        game.play.difficulty = 1;
        // Difficulty and byte 5 act as markers. A refused file must leave both exactly as they
        // were.
        game.replay.replayBuffer[5] = 0x2A;
        writeTextFile("replay/x.rpy", c.bytes);
        EXPECT_EQ(readReplayFile("x.rpy"), c.read);
        if (c.read != ReplayRead::kLoaded) {
            EXPECT_EQ(game.play.difficulty, 1);
            EXPECT_EQ(game.replay.replayBuffer[5], 0x2A);
            continue;
        }
        EXPECT_EQ(game.play.difficulty, 2);
        // Bytes up to the shorter of file and buffer must match the file, and every byte after
        // that must be zero. For example, the 3-byte truncated file must load as 02 11 12 followed
        // by zeros.
        const size_t kept = std::min(c.bytes.size(), size_t{kReplayBufferSize});
        for (size_t i = 0; i < kReplayBufferSize; ++i) {
            const uint8_t expected = i < kept ? static_cast<uint8_t>(c.bytes[i]) : 0;
            if (game.replay.replayBuffer[i] != expected) {
                ADD_FAILURE() << "byte " << i;
                break;
            }
        }
    }
    EXPECT_EQ(readReplayFile("missing.rpy"), ReplayRead::kUnreadable);
    // No data_noenc/mihon.rpy exists in this folder, so the demo read reports unreadable.
    EXPECT_EQ(readDemoReplay(), ReplayRead::kUnreadable);
}

TEST_F(ReplayFilesTest, TheListHoldsRpyFilesOfFourTo28CharactersSortedByName) {
    for (const char* name : {"b.rpy", "a.rpy", "NORMAL-000000001pts-12.rpy", "x.dat", ".rpy",
                             "this-name-is-far-too-long-for-the-list.rpy"})
        writeTextFile(std::string("replay/") + name, std::string(1, '\x01'));
    writeTextFile("replay/bad.rpy", std::string(1, '\x07'));
    std::filesystem::create_directory("replay/dir.rpy");

    // ".rpy" has the minimum 4 characters and the suffixed NORMAL name has 26. The 42-character
    // name, x.dat and the dir.rpy folder are left out.
    ASSERT_EQ(listReplayFiles(), 5);
    const char* expected[] = {".rpy", "NORMAL-000000001pts-12.rpy", "a.rpy", "b.rpy", "bad.rpy"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(replayList.names[i], expected[i]);
        // Only bad.rpy, whose first byte 0x07 is no difficulty, is listed but marked unplayable.
        EXPECT_EQ(replayList.playable[i], i < 4 ? 1 : 0);
    }
}

TEST(ReplayFilesWithoutFolder, NothingIsListedAndSavingFails) {
    // Only Option/ exists. With no replay/ folder the list is empty and a save fails.
    TempGameFolder bare({"Option"});
    resetGameState();
    EXPECT_EQ(listReplayFiles(), 0);
    EXPECT_FALSE(writeReplayFile());
}
