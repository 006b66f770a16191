// Reading data files line by line: CR/LF endings, long lines, the end, and the handle table.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

class DataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        file =
            std::filesystem::temp_directory_path() /
            ("korvanth_lines_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    }
    void TearDown() override { std::filesystem::remove(file); }

    void write(const char* text) {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fputs(text, out);
        std::fclose(out);
    }

    // Every line read with a buffer of `size` until the end.
    std::vector<std::string> readAll(int size) {
        const int handle = openFile(file.c_str());
        EXPECT_GE(handle, 0);
        std::vector<std::string> lines;
        char buffer[64];
        while (readLine(buffer, size, handle) != -1)
            lines.emplace_back(buffer);
        EXPECT_EQ(readLine(buffer, size, handle), -1);  // and stays at the end
        EXPECT_EQ(closeFile(handle), 0);
        return lines;
    }

    std::filesystem::path file;
};

// LF, CR LF and a lone CR each end a line.
TEST_F(DataFiles, LinesComeWithoutTheirEndings) {
    struct Case {
        const char* text;
        int size;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"alpha\r\nbeta\r\n\r\n12,34\nlast", 64, {"alpha", "beta", "", "12,34", "last"}},
        {"alpha\rbeta\r\r12,34\r", 64, {"alpha", "beta", "", "12,34"}},
        {"alpha\n\rbeta", 64, {"alpha", "", "beta"}},
        {"0123456789abcdef\r\nnext\r\n", 8, {"0123456", "next"}},  // long lines are cut
        {"0123456789abcdef\rnext", 8, {"0123456", "next"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        write(c.text);
        EXPECT_EQ(readAll(c.size), c.lines);
    }
}

TEST_F(DataFiles, MissingFilesAndBadHandlesFail) {
    char buffer[8];
    EXPECT_EQ(openFile("/nonexistent/folder/balance.txt"), -1);
    EXPECT_EQ(readLine(buffer, 8, -1), -1);
    EXPECT_EQ(readLine(buffer, 8, 99), -1);
    EXPECT_EQ(closeFile(-1), -1);

    // The table of open files is small and fixed; a full table refuses, a closed slot is free.
    write("x\n");
    std::vector<int> handles;
    for (int handle = openFile(file.c_str()); handle != -1; handle = openFile(file.c_str())) {
        handles.push_back(handle);
        ASSERT_LT(handles.size(), 100u);
    }
    EXPECT_GE(handles.size(), 4u);
    EXPECT_EQ(closeFile(handles.back()), 0);
    EXPECT_EQ(closeFile(handles.back()), -1);
    EXPECT_EQ(openFile(file.c_str()), handles.back());
    for (const int handle : handles)
        closeFile(handle);
}

}  // namespace
