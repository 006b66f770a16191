// A stage or backdrop as its source describes it, before it is turned into FMF layers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chip_layout.h"

inline constexpr int kMaxColumns = 1000;
inline constexpr int kMaxRows = 35;
inline constexpr uint8_t kNone = 0xFF;

inline constexpr int kAnyRow = -1;

// An enemy placed in the map; one placed in kAnyRow takes a free cell of its column.
struct Placement {
    int column = 0;
    int row = 0;
    int kindCode = 0;
    int heading = 8;       // 0..15, times 64 angle units
    int edge = -1;         // -1 enters at the right screen edge, 0 appears in place, 1 at the left
    int lead = 0;          // columns the screen edge moves past the cell before it spawns
    int image = 0;         // 0..15
    bool restart = false;  // also spawned when the stage is entered at a checkpoint
    int line = 0;
};

// A column marker or a path cell: `code` is the layer-4 cell code. A path cell sits at `row`;
// a marker prefers `row` (-1: none) and otherwise takes any open cell of its column, since the
// game reads markers by column (speed markers are moved to row 0, mode markers to the last).
struct Marker {
    int column = 0;
    int row = -1;
    int code = 0;
    int line = 0;
    bool fixedRow = false;
};

struct StageDraft {
    int stage = 0;
    int width = 0;
    int height = kMaxRows;
    const chips::ChipSet* chipSet = nullptr;
    // Per cell (row-major, stride kMaxColumns): surface and wall-style slot index (kNone for
    // none), solid shape code, and decal chips that override the autotiler (-1 for none).
    std::vector<uint8_t> surface = std::vector<uint8_t>(kMaxColumns * kMaxRows, kNone);
    std::vector<uint8_t> wall = std::vector<uint8_t>(kMaxColumns * kMaxRows, kNone);
    std::vector<uint8_t> shape = std::vector<uint8_t>(kMaxColumns * kMaxRows, 0);
    std::vector<int16_t> backChip = std::vector<int16_t>(kMaxColumns * kMaxRows, -1);
    std::vector<int16_t> terrainChip = std::vector<int16_t>(kMaxColumns * kMaxRows, -1);
    std::vector<Placement> placements;
    std::vector<Marker> markers;
    int checkpoints = 0;
    int loops = 0;
};

struct BackdropDraft {
    int set = 0;
    int width = 0;
    int height = 0;
    std::vector<uint16_t> layers[2];  // raw chip indices, row-major
};

inline int cellIndex(int column, int row) {
    return row * kMaxColumns + column;
}
