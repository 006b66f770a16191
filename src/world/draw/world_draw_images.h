// The image cells that world drawing indexes: the effect image table (row = effect kind,
// column = frame), the wreck sheets and the enemy, part and bullet kind rows.
#pragma once

#include <cstdint>

// The handle of one cell, or -1 for a cell that holds no image, so callers may pass record
// values unchecked.
int32_t effectImage(int kind, int frame);
int32_t wreckImage(int wreckKind, int frame);
int32_t enemyImage(int kind, int imageIndex);
int32_t partImage(int kind, int imageIndex);
int32_t bulletImage(int kind, int imageIndex);
