// Stand-in until the common images have their loader: the fonts and the stock icons, cut by
// their manifest layouts and handed to the text and HUD drawing.
#include <cstring>

#include "resources/image_manifest.h"
#include "shell/platform/platform.h"
#include "world/hud.h"
#include "world/text.h"

namespace {

// One row per image file: the manifest sheet whose path equals `path` is cut into handles written
// to `cells`, which holds at most `capacity` of them.
struct HudImageLoad {
    const char* path;
    int32_t* cells;
    int capacity;
};

int32_t fontLarge[kFontCells];
int32_t fontLargeHighlighted[kFontCells];
int32_t fontSmall[kFontCells];
int32_t shipIcon = -1;
int32_t bombIcon = -1;

const HudImageLoad kLoads[] = {
    {"data/font2.png", fontLarge, kFontCells},
    {"data/font.png", fontLargeHighlighted, kFontCells},
    {"data/font_small.png", fontSmall, kFontCells},
    {"data/jiki/zanki.bmp", &shipIcon, 1},
    {"data/jiki/zanbomb.bmp", &bombIcon, 1},
};

// Callback for forEachCommonImageSheet. A sheet is loaded only when its path matches a row exactly
// and its cell count fits that row's capacity, so a sheet that is unknown or too large leaves its
// handles at -1.
void loadSheet(const ImageSheet& sheet, void*) {
    for (const HudImageLoad& load : kLoads) {
        if (std::strcmp(sheet.path, load.path) != 0 || sheet.count > load.capacity) continue;
        loadDividedImage(sheet.path, sheet.count, sheet.cols, sheet.rows, sheet.cellW, sheet.cellH,
                         load.cells);
    }
}

}  // namespace

// Every handle is set to -1 before loading, so the fonts and icons get -1 for any sheet the
// manifest does not supply.
void loadHudImages() {
    for (const HudImageLoad& load : kLoads) {
        for (int i = 0; i < load.capacity; ++i)
            load.cells[i] = -1;
    }
    forEachCommonImageSheet(&loadSheet, nullptr);
    setFontSheets(fontLarge, fontLargeHighlighted, fontSmall);
    setHudIcons(shipIcon, bombIcon);
}

// The text and HUD drawing are detached before the handles are released. Each cell is then reset
// to -1, leaving the same state that loadHudImages starts from.
void releaseHudImages() {
    setFontSheets(nullptr, nullptr, nullptr);
    setHudIcons(-1, -1);
    for (const HudImageLoad& load : kLoads) {
        for (int i = 0; i < load.capacity; ++i) {
            releaseHandle(load.cells[i]);
            load.cells[i] = -1;
        }
    }
}
