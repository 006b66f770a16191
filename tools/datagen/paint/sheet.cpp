/*
 * Paints a sheet one cell at a time. Each cell is authored upright on a fresh canvas of its own,
 * then copied into the sheet's pixels at its grid slot, turned first when the sheet is stored
 * turned.
 */
#include "paint/sheet.h"

namespace paint {

void Sheet::eachCell(const std::function<void(Canvas& cell, int index)>& paintCell) {
    for (int i = 0; i < layout.count; ++i) {
        Canvas cell(cellWidth(), cellHeight());
        paintCell(cell, i);
        place(i, cell);
    }
}

void Sheet::place(int index, const Canvas& upright) {
    // Cells are numbered row by row; for example, with 4 columns index 5 lands at column 1, row 1.
    const int x = (index % layout.cols) * layout.cellW;
    const int y = (index / layout.cols) * layout.cellH;
    copyCanvas(pixels, storage == Storage::turned ? turnedClockwise(upright) : upright, x, y);
}

}  // namespace paint
