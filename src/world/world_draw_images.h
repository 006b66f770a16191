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

// The handle of one cell, or -1 outside the table, so callers may pass record values.
int32_t effectImage(int kind, int frame);
int32_t wreckImage(int wreckKind, int frame);
int32_t enemyImage(int kind, int imageIndex);
int32_t partImage(int kind, int imageIndex);
int32_t bulletImage(int kind, int imageIndex);
