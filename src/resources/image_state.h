// Image handles in play: the kind image tables, the common images, the map chip and backdrop
// sheets and the result panel, with the markers of what is loaded.
#pragma once

#include <cstdint>

#include "resources/common_image_handles.h"
#include "resources/kind_image_sets.h"

constexpr int kMapChips = 512;
constexpr int kBackdropChips = 256;
constexpr int kExtraSheetCells = 16;

struct ImageState {
    // Kind image tables: a row per kind, 0 = no image.
    int32_t enemyImages[kEnemyImageRows][kKindImageColumns];
    int32_t partImages[kPartImageRows][kKindImageColumns];
    int32_t bulletImages[kBulletImageRows][kKindImageColumns];
    int32_t missileSheets[2][kExtraSheetCells];  // the two fly sheets
    int32_t enemyLaserImages[2][kExtraSheetCells];
    int32_t dustSheet[1][kExtraSheetCells];  // the stage's dust-cloud sheet, when it has one
    int16_t loadedSharedSet = -1;            // -1 none, 0 stages 1..6, 1 stages 7..11
    uint8_t stageImagesLoaded = 0;

    CommonImages common;
    uint8_t commonImagesLoaded = 0;

    // Map sheets, kept across stages that use the same set.
    int32_t backgroundChips[kMapChips];
    int32_t terrainChips[kMapChips];
    int32_t backdropChips[2][kBackdropChips];
    int16_t loadedChipSet = 0;      // 0 none, 1, 5 or 7
    int16_t loadedBackdropSet = 0;  // 0 none, 6 or 7

    int32_t resultImage = 0;
    uint8_t resultImageLoaded = 0;
};
