// The image handle tables that world drawing indexes: effects, wrecks and the enemy, part and
// bullet kind rows. The resource loaders fill them; a cell of 0 or -1 draws nothing.
#pragma once

#include <cstdint>

#include "world/effects_state.h"

constexpr int kEnemyImageKinds = 35;
constexpr int kPartImageKinds = 35;
constexpr int kBulletImageKinds = 25;
constexpr int kImagesPerKind = 16;

struct WorldImageTables {
    int32_t effectImages[kEffectKinds][kEffectFrames];  // row = effect kind, column = frame
    int32_t wreckImages[kWreckKindsWithImages][kWreckFrames];
    int32_t enemyImages[kEnemyImageKinds][kImagesPerKind];
    int32_t partImages[kPartImageKinds][kImagesPerKind];
    int32_t bulletImages[kBulletImageKinds][kImagesPerKind];
};

extern WorldImageTables worldImages;

// The handle at (row, column), or -1 outside the table, so callers may pass record values.
template <int Rows, int Columns>
int32_t imageAt(const int32_t (&table)[Rows][Columns], int row, int column) {
    if (row < 0 || row >= Rows || column < 0 || column >= Columns) return -1;
    return table[row][column];
}
