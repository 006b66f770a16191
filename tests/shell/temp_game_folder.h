// Test helper: runs a test inside a fresh temporary game folder and gives the game state its
// start values, so tests that write files never touch the source tree.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include "shell/game_globals.h"

class TempGameFolder {
public:
    // The writable folders a game folder ships with; pass an empty list for a bare folder.
    explicit TempGameFolder(std::initializer_list<const char*> folders = {
                                "Option", "Option/sav", "replay", "ScreenShots"}) {
        namespace fs = std::filesystem;
        previous_ = fs::current_path();
        char pattern[] = "/tmp/korvanth_test_XXXXXX";
        root_ = mkdtemp(pattern);
        for (const char* folder : folders)
            fs::create_directories(root_ / folder);
        fs::current_path(root_);
    }
    ~TempGameFolder() {
        std::error_code error;
        std::filesystem::current_path(previous_, error);
        std::filesystem::remove_all(root_, error);
    }
    TempGameFolder(const TempGameFolder&) = delete;
    TempGameFolder& operator=(const TempGameFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

inline void resetGameState() {
    std::destroy_at(&game);
    std::construct_at(&game);
}

inline void writeTextFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string readTextFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
