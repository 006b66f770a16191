// Test helper: blank stage and backdrop maps for every stage, so whole-program runs can enter
// any stage in a temporary game folder without the generated data tree.
#pragma once

#include <cstdio>
#include <filesystem>
#include <vector>

#include "world/map/fmf.h"

// Writes "data_noenc/map/stageNN/map.fmf" for stages 1..11 and "mapbg.fmf" for backdrop sets
// 6 and 7 under the current folder: every cell empty.
inline void writeBlankStageMaps() {
    auto write = [](int number, const char* file, uint32_t width, uint32_t height) {
        char folder[48];
        std::snprintf(folder, sizeof folder, "data_noenc/map/stage%02d", number);
        std::filesystem::create_directories(folder);
        const FmfHeader header{width * height * 6 * 2, width, height, 32, 32, 6, 16};
        const std::vector<uint8_t> cells(header.dataSize, 0xFF);
        writeFmfFile((std::string(folder) + "/" + file).c_str(), header, cells.data());
    };
    for (int stage = 1; stage <= 11; ++stage)
        write(stage, "map.fmf", 40, 35);
    write(6, "mapbg.fmf", 4, 4);
    write(7, "mapbg.fmf", 4, 4);
}
