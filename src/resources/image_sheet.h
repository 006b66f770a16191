// One entry of the image manifest: a file of the data tree and how it is cut into cells.
#pragma once

#include <cstdint>

// A sheet of `count` cells, `cols` across and `rows` down, each cellW x cellH pixels, cut row
// by row from the top-left. A single picture is a sheet of one cell. The generator writes the
// file at exactly cols * cellW by rows * cellH; the game cuts it with loadDividedImage.
struct ImageSheet {
    const char* path;  // relative to the game folder, exactly as the game opens it
    int16_t count;
    int16_t cols;
    int16_t rows;
    int16_t cellW;
    int16_t cellH;
};
