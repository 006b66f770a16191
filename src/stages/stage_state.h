// What stage handlers share beyond their own records, kept with the game state so that a
// replay starts every stage and every restart from the same values.
#pragma once

#include <cstdint>

#include "stages/ending/staff_roll_state.h"

constexpr int kBossInstances = 2;
constexpr int kTerrainFootprints = 8;

// A block of map cells a stage object made solid, with the codes they held before, so it can be
// given back when the object is gone without coming back (no invisible walls after a restart).
constexpr int kFootprintColumns = 8;
constexpr int kFootprintRows = 8;
struct TerrainFootprint {
    int16_t columns[kFootprintColumns] = {-1, -1, -1, -1, -1, -1, -1, -1};  // folded, -1 none
    int16_t firstRow = 0;
    int16_t rows = 0;  // 0: the entry is free
    int16_t saved[kFootprintColumns][kFootprintRows] = {};
};

struct StageSharedState {
    // Two boss instances of one map link through these: each publishes its transformation
    // phase and its remaining time. Instance 0 starts above the centre row, instance 1 below.
    int16_t bossPhaseShared[kBossInstances] = {0, 0};
    int16_t bossTimeShared[kBossInstances] = {0, 0};
    TerrainFootprint footprints[kTerrainFootprints];
    // The ending's staff text and its roll, which the HUD draws.
    StaffRoll staffRoll;
};
