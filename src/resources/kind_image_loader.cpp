// The kind image tables: shared sets swapped by stage range, the stage's own rows replaced at
// every new stage, all of it released before each title menu.
#include "resources/image_cells.h"
#include "resources/image_state.h"
#include "resources/images.h"
#include "shell/game_globals.h"

namespace {

// Rows from these indices to the end of the enemy, part and bullet tables hold stage images.
// releaseStageImages clears only those rows, so the shared and once-per-game rows below them stay
// loaded.
constexpr int kFirstStageEnemyRow = 24;
constexpr int kFirstStageBulletRow = 16;
constexpr int kFirstSecondSetStage = 7;

// A run of cells inside one table row: the first cell a load writes and how many cells remain
// before that row ends.
struct CellRun {
    int32_t* cells;
    int capacity;
};

// The cells a load of the list names; no cells for a row or column outside its table.
CellRun cellsFor(const KindImageLoad& load) {
    ImageState& images = game.images;
    int32_t* row = nullptr;
    // pick sets row only when load.row is inside the chosen table, so a row of -1, or one equal to
    // the table's row count, leaves row null.
    auto pick = [&](auto& table, int rows) {
        if (load.row >= 0 && load.row < rows) row = table[load.row];
    };
    switch (load.table) {
        case KindImageTable::Enemy:
            pick(images.enemyImages, kEnemyImageRows);
            break;
        case KindImageTable::Part:
            pick(images.partImages, kPartImageRows);
            break;
        case KindImageTable::Bullet:
            pick(images.bulletImages, kBulletImageRows);
            break;
        case KindImageTable::MissileSheet:
            pick(images.missileSheets, 2);
            break;
        case KindImageTable::EnemyLaser:
            pick(images.enemyLaserImages, 2);
            break;
        case KindImageTable::DustSheet:
            pick(images.dustSheet, 1);
            break;
    }
    // Example: column 12 gives a run starting at that cell with kKindImageColumns - 12 cells left.
    // A negative column, an out-of-range column or an unmatched row yields the empty run.
    if (row == nullptr || load.column < 0 || load.column >= kKindImageColumns) return {nullptr, 0};
    return {row + load.column, kKindImageColumns - load.column};
}

void loadList(KindImageLoadList list) {
    for (int i = 0; i < list.count; ++i) {
        const CellRun run = cellsFor(list.loads[i]);
        // Loads that resolve to no cells are skipped. The capacity tells the sheet loader how many
        // cells are left in the row.
        if (run.cells != nullptr) loadSheetIntoCells(list.loads[i].sheet, run.cells, run.capacity);
    }
}

void releaseList(KindImageLoadList list) {
    for (int i = 0; i < list.count; ++i) {
        const CellRun run = cellsFor(list.loads[i]);
        // A sheet with count 0 or 1 still frees one cell, and larger counts are cut to the run.
        // For example, count 12 at column 12 of a 16-column row frees 4 cells.
        const int count = list.loads[i].sheet.count > 1 ? list.loads[i].sheet.count : 1;
        if (run.cells != nullptr)
            releaseCells(run.cells, count < run.capacity ? count : run.capacity);
    }
}

template <int Rows>
void releaseRows(int32_t (&table)[Rows][kKindImageColumns], int firstRow) {
    for (int row = firstRow; row < Rows; ++row)
        releaseCells(table[row], kKindImageColumns);
}

}  // namespace

void loadSharedEnemyImages(int stage) {
    ImageState& images = game.images;
    const int16_t set = stage >= kFirstSecondSetStage ? 1 : 0;
    if (images.loadedSharedSet == set) return;
    // The old set is freed through its own list before the new one loads, because the two sets
    // write some of the same cells, such as enemy rows 5 and 7.
    if (images.loadedSharedSet >= 0) releaseList(sharedSetImageLoads(images.loadedSharedSet));
    loadList(sharedSetImageLoads(set));
    // A negative loadedSharedSet means nothing shared is loaded, so the once-per-game list loads
    // only on the first call after releaseEnemyImages.
    if (images.loadedSharedSet < 0) loadList(sharedOncePerGameImageLoads());
    images.loadedSharedSet = set;
}

void releaseEnemyImages() {
    ImageState& images = game.images;
    releaseRows(images.enemyImages, 0);
    releaseRows(images.partImages, 0);
    releaseRows(images.bulletImages, 0);
    releaseRows(images.missileSheets, 0);
    releaseRows(images.enemyLaserImages, 0);
    // Rows are cleared from 0, so stage rows go too. Setting -1 makes the next
    // loadSharedEnemyImages load a set and the once-per-game list again.
    images.loadedSharedSet = -1;
}

void loadStageImages(int stage) {
    // Releasing first frees the previous stage's rows before the new sheets are written into them.
    releaseStageImages();
    loadList(stageImageLoads(stage));
    loadList(stageDifficultyImageLoads(stage, game.play.difficulty));
    game.images.stageImagesLoaded = 1;
}

// All sixteen columns of the stage's bullet rows go: the tail sheets some stages put in
// columns 12..15 would otherwise outlive their stage.
void releaseStageImages() {
    ImageState& images = game.images;
    if (!images.stageImagesLoaded) return;
    releaseRows(images.enemyImages, kFirstStageEnemyRow);
    releaseRows(images.partImages, kFirstStageEnemyRow);
    releaseRows(images.bulletImages, kFirstStageBulletRow);
    releaseRows(images.dustSheet, 0);
    images.stageImagesLoaded = 0;
}
