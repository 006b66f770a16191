// The map chip sheets and backdrop sheets, cut as the manifest says, each kept until a stage
// needs a different set, and the result panel of the stage end.
#include <cstdio>
#include <cstring>

#include "resources/image_cells.h"
#include "resources/image_manifest.h"
#include "resources/image_state.h"
#include "resources/images.h"
#include "shell/game_globals.h"
#include "shell/platform/platform.h"

namespace {

// The backdrop set whose second layer is smoke.png rather than mapb2.bmp. In the manifest, set 6's
// smoke sheet has 6 rows and set 7's mapb2.bmp has 16.
constexpr int kBackdropSetWithSmoke = 6;

// Carries the wanted path into the visitor and brings the matched manifest entry back out. found
// starts with a count of 0, so a path with no match stays detectable.
struct SheetLookup {
    const char* path;
    ImageSheet found;
};

// Matches by string content because the wanted path sits in a local buffer. If several entries
// match, the last one wins.
void matchSheet(const ImageSheet& sheet, void* user) {
    auto& lookup = *static_cast<SheetLookup*>(user);
    if (sheet.path != nullptr && std::strcmp(sheet.path, lookup.path) == 0) lookup.found = sheet;
}

// Loads data/map/stageNN/<file> as the manifest cuts it; a file the manifest does not know
// leaves failure handles.
void loadMapSheet(int set, const char* file, int32_t* cells, int capacity) {
    char path[64];
    // For example, set 5 and "chikei.bmp" give "data/map/stage05/chikei.bmp", which is the
    // spelling the manifest uses.
    std::snprintf(path, sizeof path, "data/map/stage%02d/%s", set, file);
    SheetLookup lookup{path, {path, 0, 0, 0, 0, 0}};
    forEachMapImageSheet(&matchSheet, &lookup);
    // No manifest entry matched, so every cell gets -1 and nothing is loaded.
    if (lookup.found.count == 0) {
        for (int i = 0; i < capacity; ++i)
            cells[i] = -1;
        return;
    }
    lookup.found.path = path;
    loadSheetIntoCells(lookup.found, cells, capacity);
}

}  // namespace

void loadChipSheets(int chipSet) {
    ImageState& images = game.images;
    // If the same set is already loaded, nothing is reloaded. Because releaseMapSheets resets
    // loadedChipSet to 0, the next call with a non-zero set loads again.
    if (images.loadedChipSet == chipSet) return;
    // The previous set's handles are released before the cell arrays are overwritten with the new
    // ones.
    releaseCells(images.backgroundChips, kMapChips);
    releaseCells(images.terrainChips, kMapChips);
    loadMapSheet(chipSet, "haikei.bmp", images.backgroundChips, kMapChips);
    loadMapSheet(chipSet, "chikei.bmp", images.terrainChips, kMapChips);
    images.loadedChipSet = static_cast<int16_t>(chipSet);
}

void loadBackdropSheets(int backdropSet) {
    ImageState& images = game.images;
    // Set 0 means no backdrop. The call returns without releasing anything, so the sheets of an
    // earlier set stay loaded.
    if (backdropSet == 0 || images.loadedBackdropSet == backdropSet) return;
    releaseCells(images.backdropChips[0], kBackdropChips);
    releaseCells(images.backdropChips[1], kBackdropChips);
    const char* secondSheet = backdropSet == kBackdropSetWithSmoke ? "smoke.png" : "mapb2.bmp";
    loadMapSheet(backdropSet, "mapb.bmp", images.backdropChips[0], kBackdropChips);
    loadMapSheet(backdropSet, secondSheet, images.backdropChips[1], kBackdropChips);
    images.loadedBackdropSet = static_cast<int16_t>(backdropSet);
}

void releaseMapSheets() {
    ImageState& images = game.images;
    releaseCells(images.backgroundChips, kMapChips);
    releaseCells(images.terrainChips, kMapChips);
    releaseCells(images.backdropChips[0], kBackdropChips);
    releaseCells(images.backdropChips[1], kBackdropChips);
    // Zero marks nothing as loaded, so the next load call with any non-zero set reloads its
    // sheets.
    images.loadedChipSet = 0;
    images.loadedBackdropSet = 0;
}

void loadResultImage() {
    ImageState& images = game.images;
    // The flag limits loading to once until releaseResultImage clears it.
    if (images.resultImageLoaded) return;
    images.resultImage = loadImage("data/result.bmp");
    images.resultImageLoaded = 1;
}

void releaseResultImage() {
    ImageState& images = game.images;
    if (images.resultImageLoaded) releaseHandle(images.resultImage);
    // The handle and flag are cleared even when nothing was loaded, so a second release frees
    // nothing.
    images.resultImage = 0;
    images.resultImageLoaded = 0;
}
