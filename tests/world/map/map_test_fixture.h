// Test helper: hand-drawn stage maps written as FMF files into a temporary game folder, and a
// recorder of the enemies the map spawns.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "shell/temp_game_folder.h"
#include "world/map/fmf.h"
#include "world/map/map_load.h"
#include "world/map/map_spawn.h"
#include "world/map/stage_load.h"

// Six 16-bit layers of width x height cells, every cell empty until set.
struct MapDraft {
    MapDraft(int w, int h) : width(w), height(h), cells(size_t(6) * w * h, kFmfNoChip) {}

    // The 16-bit value naming chip `index` of a 16-wide sheet.
    static uint16_t chip(int index) { return uint16_t((index / 16) << 8 | (index % 16)); }

    void set(int layer, int column, int row, uint16_t value) {
        cells[size_t(layer) * width * height + size_t(row) * width + column] = value;
    }

    void write(const std::string& path) const {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        FmfHeader header{
            uint32_t(cells.size() * 2), uint32_t(width), uint32_t(height), 32, 32, 6, 16};
        std::vector<uint8_t> bytes;
        for (uint16_t cell : cells) {
            bytes.push_back(uint8_t(cell & 0xFF));
            bytes.push_back(uint8_t(cell >> 8));
        }
        ASSERT_TRUE(writeFmfFile(path.c_str(), header, bytes.data()));
    }

    int width;
    int height;
    std::vector<uint16_t> cells;
};

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        spawned().clear();
        mapEnemySpawner = &recordSpawn;
    }
    void TearDown() override { mapEnemySpawner = &spawnEnemyAt; }

    static std::vector<EnemySpawnBlock>& spawned() {
        static std::vector<EnemySpawnBlock> blocks;
        return blocks;
    }

    static std::string stageMapPath(int stage) {
        char path[64];
        std::snprintf(path, sizeof path, "data_noenc/map/stage%02d/map.fmf", stage);
        return path;
    }

    // Writes the draft as the map of stage 2 (no backdrop) and enters it from its beginning.
    bool enter(const MapDraft& draft, int stage = 2) {
        draft.write(stageMapPath(stage));
        game.play.stage = int16_t(stage);
        game.play.playMode = 3;
        if (!loadStage()) return false;
        restartAtCheckpoint();
        return true;
    }

    // Scroll steps until the map-pixel x of the screen's left edge reaches `x`.
    void scrollUntil(double x, int frameLimit = 100000) {
        for (int frame = 0; frame < frameLimit && -game.map.scrollX < x; ++frame)
            updateScroll();
    }

    TempGameFolder folder;

private:
    static Enemy* recordSpawn(const EnemySpawnBlock& block, int16_t) {
        spawned().push_back(block);
        return nullptr;
    }
};
