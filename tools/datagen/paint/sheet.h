// A sheet being painted: its layout from the manifest, its pixels, how it is stored and
// written. Painters paint cell by cell, upright as the player sees them.
#pragma once

#include <functional>
#include <string>

#include "paint/canvas.h"
#include "resources/image_sheet.h"

namespace paint {

// How a picture lies in its file. The game's frame is turned a quarter turn clockwise:
// sprites drawn unturned are authored upright and stored turned clockwise (their "up" becomes
// the world's +x); pictures the game draws turned by a quarter turn are stored upright.
enum class Storage { upright, turned };

// How transparent pixels are written. `cutout`: straight colour, transparent pixels magenta
// (PNG keeps soft alpha). `light`: for pictures drawn additively, colour premultiplied onto
// black so soft edges fade out instead of fringing; fully empty pixels are magenta.
enum class Output { cutout, light };

struct Sheet {
    std::string path;
    ImageSheet layout;  // the largest cut the game makes of this file
    Storage storage;
    Output output;
    Canvas pixels;  // cols * cellW by rows * cellH, as stored

    // Size of one cell as the painter authors it (upright).
    int cellWidth() const { return storage == Storage::turned ? layout.cellH : layout.cellW; }
    int cellHeight() const { return storage == Storage::turned ? layout.cellW : layout.cellH; }
    // Calls paintCell for every cell index with a fresh upright canvas and stores the result.
    void eachCell(const std::function<void(Canvas& cell, int index)>& paintCell);
    // Stores one upright cell picture at `index`.
    void place(int index, const Canvas& upright);
};

}  // namespace paint
