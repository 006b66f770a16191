// The staff text reader: whatever the file holds, the roll gets at most 64 zero-terminated
// lines of at most 63 bytes, and a missing or empty file gives no lines at all.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "shell/temp_game_folder.h"
#include "stages/ending/staff_text.h"

namespace {

std::string numberedLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "LINE " + std::to_string(i) + "\n";
    return text;
}

struct StaffCase {
    const char* name;
    bool present;
    std::string text;
    int16_t lines;
    const char* first;  // line 0 as read
    const char* last;   // the last line read
};

const StaffCase kCases[] = {
    {"Missing", false, "", 0, "", ""},
    {"Empty", true, "", 0, "", ""},
    {"PlainLines", true, "DESIGN\nTHE TEAM\n", 2, "DESIGN", "THE TEAM"},
    {"NoFinalNewline", true, "DESIGN\nTHE TEAM", 2, "DESIGN", "THE TEAM"},
    {"EveryLineEnding", true, "A\r\nB\rC\n", 3, "A", "C"},
    {"BlankLinesAreGaps", true, "A\n\n\nB\n", 4, "A", "B"},
    {"LongLineCutAt63", true, std::string(100, 'X') + "\nNEXT\n", 2,
     "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "NEXT"},
    {"SixtyFourLinesAtMost", true, numberedLines(70), 64, "LINE 0", "LINE 63"},
    {"BytesOutsideTheFont", true, std::string("\x01\xff\x7f") + "\n", 1, "\x01\xff\x7f",
     "\x01\xff\x7f"},
};

class StaffTextTest : public ::testing::TestWithParam<StaffCase> {
protected:
    TempGameFolder folder;
};

TEST_P(StaffTextTest, ReadsWhatTheRollCanHold) {
    const StaffCase& c = GetParam();
    if (c.present) writeTextFile("staff.txt", c.text);
    StaffRoll roll;
    // Lines of an earlier read never show through.
    std::memset(roll.staffLines, 'Z', sizeof roll.staffLines);
    roll.staffLineCount = 9;
    EXPECT_EQ(readStaffText("staff.txt", roll), c.lines);
    ASSERT_EQ(roll.staffLineCount, c.lines);
    for (int i = 0; i < c.lines; ++i)
        EXPECT_NE(std::memchr(roll.staffLines[i], '\0', kStaffLineBytes), nullptr) << i;
    if (c.lines == 0) return;
    EXPECT_STREQ(roll.staffLines[0], c.first);
    EXPECT_STREQ(roll.staffLines[c.lines - 1], c.last);
}

INSTANTIATE_TEST_SUITE_P(Files, StaffTextTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
