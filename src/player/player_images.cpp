/*
 * Fills the player image handles by walking a fixed table of sheet targets. For each target it
 * scans the common sheet list for the entry with the same path and cell width, then cuts that
 * sheet into the target's cells. The scan callback takes no usable context, so the current target
 * and the match flag travel through two file-scope variables. Release walks the same table,
 * releasing each handle and resetting it to -1.
 */
#include "player/player_images.h"

#include <cstring>

#include "resources/image_manifest.h"
#include "shell/platform/platform.h"

PlayerImages playerImages = {};

namespace {

// Where a sheet of the common list goes. A file cut twice is told apart by its cell width.
struct ImageTarget {
    const char* path;
    int cellW;
    int* cells;
    int count;
};

template <int N>
ImageTarget target(const char* path, int cellW, int (&cells)[N]) {
    // N is deduced from the array, so the count always matches the member's size.
    return {path, cellW, cells, N};
}

void forEachTarget(void (*use)(const ImageTarget&)) {
    PlayerImages& i = playerImages;
    // Entries with an explicit count split one array across two files: ship cells 0..8 and 9..13,
    // and the two laserBeam cells.
    const ImageTarget targets[] = {
        {"data/jiki/jiki.BMP", 96, i.ship, 9},
        {"data/jiki/jiki2.BMP", 96, i.ship + 9, 5},
        target("data/jiki/jikiop1.bmp", 32, i.pod[0]),
        target("data/jiki/jikiop2.bmp", 32, i.pod[1]),
        target("data/jiki/jikiop3.bmp", 32, i.pod[2]),
        target("data/jiki/jiki_jet.bmp", 80, i.jet),
        target("data/weapon/mainShot.png", 96, i.mainShot),
        target("data/weapon/mainShot01.png", 48, i.fanShot),
        target("data/weapon/parti.png", 40, i.shotSpark),
        target("data/weapon/bomb.png", 512, i.bomb),
        target("data/weapon/homing.png", 40, i.missile),
        target("data/weapon/zanzou.png", 96, i.trail),
        target("data/weapon/lasermaz.bmp", 96, i.laserMuzzle[0]),
        target("data/weapon/lasermaz2.bmp", 96, i.laserMuzzle[1]),
        target("data/weapon/laserhit.bmp", 192, i.laserHead[0]),
        target("data/weapon/laserhit2.bmp", 96, i.laserHead[1]),
        target("data/weapon/lasereff.bmp", 96, i.laserSparkle[0]),
        target("data/weapon/lasereff2.bmp", 128, i.laserSparkle[1]),
        {"data/weapon/laser.bmp", 64, i.laserBeam, 1},
        {"data/weapon/laser2.bmp", 64, i.laserBeam + 1, 1},
    };
    for (const ImageTarget& t : targets)
        use(t);
}

const ImageTarget* wanted;
bool found;

void loadIfWanted(const ImageSheet& sheet, void*) {
    // Only the first sheet matching both path and cell width is taken; a later duplicate is
    // ignored.
    if (found || std::strcmp(sheet.path, wanted->path) != 0 || sheet.cellW != wanted->cellW) return;
    found = true;
    // A match with a different cell count still counts as found but loads nothing, so the target
    // stays all -1.
    if (sheet.count != wanted->count) return;
    loadDividedImage(sheet.path, sheet.count, sheet.cols, sheet.rows, sheet.cellW, sheet.cellH,
                     wanted->cells);
}

void clearTarget(const ImageTarget& t) {
    for (int cell = 0; cell < t.count; ++cell)
        t.cells[cell] = -1;
}

}  // namespace

void loadPlayerImages() {
    forEachTarget([](const ImageTarget& t) {
        // Cleared first, so a target with no matching sheet holds -1 rather than stale handles.
        clearTarget(t);
        wanted = &t;
        found = false;
        forEachCommonImageSheet(loadIfWanted, nullptr);
    });
}

void releasePlayerImages() {
    forEachTarget([](const ImageTarget& t) {
        for (int cell = 0; cell < t.count; ++cell)
            releaseHandle(t.cells[cell]);
        clearTarget(t);
    });
}
