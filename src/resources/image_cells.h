// Loading one manifest sheet into a run of handle cells, and releasing such a run.
#pragma once

#include <cstdint>

#include "resources/image_sheet.h"

// Loads the sheet into cells[0..count-1] (a single picture into cells[0]); cells past
// `capacity` are never written: handles that would land there are released at once. A sheet
// without a path sets cells[0] to 0, no image.
void loadSheetIntoCells(const ImageSheet& sheet, int32_t* cells, int capacity);

// Releases every loaded handle of cells[0..count-1] and sets the cells to 0.
void releaseCells(int32_t* cells, int count);
