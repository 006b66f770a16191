// The kind image load lists: which file fills which cell of the enemy, part and bullet image
// tables.
#pragma once

#include <cstdint>

#include "resources/image_sheet.h"

constexpr int kEnemyImageRows = 35;
constexpr int kPartImageRows = 35;
constexpr int kBulletImageRows = 25;
constexpr int kKindImageColumns = 16;
constexpr int kDifficultyCount = 4;  // EASY, NORMAL, HARD, INSANE

// The three kind tables plus the few sheets the loader keeps beside them: the two missile
// sheets (row 0 and 1), the two enemy laser textures (row 0 and 1) and a stage's dust sheet.
enum class KindImageTable : uint8_t { Enemy, Part, Bullet, MissileSheet, EnemyLaser, DustSheet };

// One load of the list. A sheet of several cells fills consecutive columns from `column`,
// row by row of the sheet. A null `sheet.path` sets the cell to no image.
struct KindImageLoad {
    KindImageTable table;
    int8_t row;
    int8_t column;
    ImageSheet sheet;
};

struct KindImageLoadList {
    const KindImageLoad* loads;
    int16_t count;
};

// The set-dependent shared images: set 0 for stages 1..6, set 1 from stage 7 on.
KindImageLoadList sharedSetImageLoads(int set);
// The shared images loaded once per game, after the first set-dependent load.
KindImageLoadList sharedOncePerGameImageLoads();
// A stage's own rows, stages 1..11; any other stage has an empty list.
KindImageLoadList stageImageLoads(int stage);
// The loads that follow `stageImageLoads` and depend on the difficulty (0 EASY .. 3 INSANE);
// only stage 10 has them.
KindImageLoadList stageDifficultyImageLoads(int stage, int difficulty);
