// The hand-written text files of the data tree fit the way the game reads them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines(const char* name) {
    std::ifstream in(std::string(KORVANTH_SOURCE_DIR) + "/data_src/" + name);
    std::vector<std::string> result;
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

TEST(DataText, BalanceFileHoldsTheDefaultTableWhereTheReaderLooks) {
    const int defaults[6][4] = {{2050, 1700, 1350, 1000}, {1525, 1350, 1175, 1000},
                                {1525, 1350, 1175, 1000}, {1525, 1350, 1175, 1000},
                                {550, 700, 850, 1000},    {700, 800, 900, 1000}};
    const auto text = lines("balance.txt");
    ASSERT_GE(text.size(), 35u);
    for (const std::string& line : text)
        EXPECT_LE(line.size(), 63u) << line;
    // Block b holds EASY..INSANE on lines 6b + 1 .. 6b + 4, read like atoi.
    for (int block = 0; block < 6; ++block)
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(std::atoi(text[6 * block + 1 + d].c_str()), defaults[block][d])
                << "block " << block << " difficulty " << d;
}

// The roll holds 64 lines; a line runs across the screen from column 32 at 16 pixels a glyph,
// so more than 27 characters would run off its far edge.
TEST(DataText, StaffRollFitsTheRollAndTheScreen) {
    const auto text = lines("staff.txt");
    ASSERT_FALSE(text.empty());
    EXPECT_LE(text.size(), 64u);
    for (const std::string& line : text)
        EXPECT_LE(line.size(), 27u) << line;
}

}  // namespace
