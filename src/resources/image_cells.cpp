/*
 * Cuts a manifest sheet into platform handles and copies them into a caller's run of cells,
 * releasing any cut beyond its capacity; releaseCells frees only positive handles and zeroes the
 * run.
 */
#include "resources/image_cells.h"

#include "platform/platform.h"

namespace {

// The largest sheet of the data tree: a map chip sheet.
constexpr int kMaxSheetCells = 512;

}  // namespace

void loadSheetIntoCells(const ImageSheet& sheet, int32_t* cells, int capacity) {
    if (capacity <= 0) return;
    if (sheet.path == nullptr) {
        cells[0] = 0;
        return;
    }
    if (sheet.count <= 1) {
        cells[0] = loadImage(sheet.path);
        return;
    }
    // A sheet with more cells than the stack buffer is skipped outright, leaving the cells as they
    // were.
    if (sheet.count > kMaxSheetCells) return;
    int cut[kMaxSheetCells];
    loadDividedImage(sheet.path, sheet.count, sheet.cols, sheet.rows, sheet.cellW, sheet.cellH,
                     cut);
    for (int i = 0; i < sheet.count; ++i) {
        if (i < capacity) {
            cells[i] = cut[i];
        } else {
            releaseHandle(cut[i]);
        }
    }
}

void releaseCells(int32_t* cells, int count) {
    for (int i = 0; i < count; ++i) {
        if (cells[i] > 0) releaseHandle(cells[i]);
        cells[i] = 0;
    }
}
