// Drawing the three tile layers of the map and the two parallax backdrop layers.
#include "platform/platform.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "world/map/map_cells.h"
#include "world/math/visibility.h"

namespace {

constexpr int kCellPixels = 32;
// 21 columns of 32 pixels cover the 640-pixel screen plus a partly visible cell at the edge.
constexpr int kColumnsDrawn = 21;
// 16 rows of 32 pixels cover the 480-pixel screen plus one extra row.
constexpr int kRowsDrawn = 16;
constexpr int kShadowChips = 256;
constexpr int kBackdropCell = 64;

// Animated chips sit four to a sheet row with their four frames beside them; the frame
// changes every 16 scene frames.
int animatedChip(int chip) {
    // Example: sceneFrame 37 gives frame 37 / 16 % 4 = 2, so chip 21 becomes 21 % 4 + 16 + 8 = 25.
    const int frame = game.scene.sceneFrame / 16 % 4;
    return chip % 4 + chip / 16 * 16 + 4 * frame;
}

// chips is the per-cell table of chip indices, sheet the image handles they index, and
// animatedFrom the first chip index that animates.
struct TileLayer {
    const int32_t (*chips)[kMapColumns];
    const int32_t* sheet;
    int sheetSize;
    int animatedFrom;
};

TileLayer tileLayer(int layer) {
    const MapState& map = game.map;
    ImageState& images = game.images;
    if (layer == 0)
        return {map.backTiles, images.backgroundChips, kMapChips, map.backgroundAnimatedFrom};
    // animatedFrom equals the sheet size, so no chip inside the shadow sheet is animated.
    if (layer == 1) return {map.shadowTiles, images.common.shadowChips, kShadowChips, kShadowChips};
    return {map.terrainTiles, images.terrainChips, kMapChips, map.terrainAnimatedFrom};
}

}  // namespace

void drawMapLayer(int layer) {
    const MapState& map = game.map;
    if (layer < 0 || layer > 2 || map.mapWidth <= 0 || map.mapHeight <= 0) return;
    if (drawingSkipped()) return;
    const TileLayer tiles = tileLayer(layer);
    // The first visible cell comes from the negated scroll and camera offsets. Example: scrollX
    // -100 gives column 3, drawn at x = -100 + 96 = -4 before shake.
    const int firstColumn = static_cast<int>(-map.scrollX) / kCellPixels;
    const int firstRow = static_cast<int>(-game.ship.cameraY) / kCellPixels;
    const int originX = static_cast<int>(game.shake.shakeX + map.scrollX);
    const int originY = static_cast<int>(game.shake.shakeY + game.ship.cameraY);
    for (int column = firstColumn; column < firstColumn + kColumnsDrawn; ++column) {
        // The wrapped column only picks the chip; x keeps the unwrapped column, so a repeated loop
        // stretch is drawn further right.
        const int wrapped = wrapMapColumn(column);
        if (wrapped < 0 || wrapped >= map.mapWidth) continue;
        const int x = originX + kCellPixels * column;
        for (int row = firstRow; row < firstRow + kRowsDrawn; ++row) {
            // Rows past the map height repeat through the modulo below; negative rows are skipped
            // so that modulo never sees a negative row.
            if (row < 0) continue;
            const int y = originY + kCellPixels * row;
            // Culled by the cell centre with a 16-pixel half extent.
            if (isOffscreenScreenPos(x + 16, y + 16, 16, 16)) continue;
            int chip = tiles.chips[row % map.mapHeight][wrapped];
            if (chip < 0) continue;
            // Animation is applied before the sheet bound, so an animated index that lands past
            // the sheet is skipped rather than drawn.
            if (chip >= tiles.animatedFrom) chip = animatedChip(chip);
            if (chip >= tiles.sheetSize) continue;
            drawImage(x, y, tiles.sheet[chip], 1);
        }
    }
}

void drawBackdropLayer(int layer) {
    const MapState& map = game.map;
    if (layer < 0 || layer > 1 || map.backdropSet == 0 || !map.showBackdrop) return;
    if (map.backdropWidth <= 0 || map.backdropHeight <= 0) return;
    const auto& cells = layer == 0 ? map.backdrop0 : map.backdrop1;
    const double offsetX = map.backdropX[layer];
    const double offsetY = map.backdropY[layer];
    // Example: offsetY -100 gives firstRow 1 and endRow 1 + 580 / 64 = 10, so rows 1 to 9 are
    // drawn, starting at y -36.
    const int firstRow = static_cast<int>(-offsetY / kBackdropCell);
    const int endRow = 1 + static_cast<int>((480 - offsetY) / kBackdropCell);
    const int firstColumn = static_cast<int>(-offsetX / kBackdropCell);
    const int endColumn = 1 + static_cast<int>((640 - offsetX) / kBackdropCell);
    const int originX = static_cast<int>(offsetX + game.shake.shakeX);
    const int originY = static_cast<int>(offsetY + game.shake.shakeY);
    // Negative starts are clamped to 0, keeping the modulo indices below non-negative; the
    // backdrop repeats every backdropWidth columns and backdropHeight rows.
    for (int row = firstRow < 0 ? 0 : firstRow; row < endRow; ++row) {
        for (int column = firstColumn < 0 ? 0 : firstColumn; column < endColumn; ++column) {
            const int x = originX + kBackdropCell * column;
            // Only a horizontal cull, by the cell centre x + 32 against -32 to 672.
            if (x + 32 < -32 || x + 32 > 672) continue;
            const int chip = cells[row % map.backdropHeight][column % map.backdropWidth];
            if (chip < 0 || chip >= kBackdropChips) continue;
            drawImage(x, originY + kBackdropCell * row, game.images.backdropChips[layer][chip], 1);
        }
    }
}
