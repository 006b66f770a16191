/*
 * Defines the global image tables and the lookups into them; each accessor reads one row and
 * column through cellOf, which gives -1 for any index outside that table instead of reading past
 * it.
 */
#include "world/world_draw_images.h"

WorldImageTables worldImages;

namespace {

// Rows and Columns come from the array's own type, so each table is checked against its own size;
// for example, enemyImage(35, 0) gives -1 because kEnemyImageKinds is 35.
template <int Rows, int Columns>
int32_t cellOf(const int32_t (&table)[Rows][Columns], int row, int column) {
    if (row < 0 || row >= Rows || column < 0 || column >= Columns) return -1;
    return table[row][column];
}

}  // namespace

int32_t effectImage(int kind, int frame) {
    return cellOf(worldImages.effectImages, kind, frame);
}

int32_t wreckImage(int wreckKind, int frame) {
    return cellOf(worldImages.wreckImages, wreckKind, frame);
}

int32_t enemyImage(int kind, int imageIndex) {
    return cellOf(worldImages.enemyImages, kind, imageIndex);
}

int32_t partImage(int kind, int imageIndex) {
    return cellOf(worldImages.partImages, kind, imageIndex);
}

int32_t bulletImage(int kind, int imageIndex) {
    return cellOf(worldImages.bulletImages, kind, imageIndex);
}
