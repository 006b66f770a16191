/*
 * Turns an FMF stage map and its backdrop into the tables of game.map. decodeStageMap clears every
 * table and marker, then decodes six layers per cell. Three tile layers become chip indices, one
 * layer holds enemy kinds and one holds spawn parameters. The code layer yields shapes, path
 * codes, event images, restart flags and column markers. selectChipSet picks, per stage, the chip
 * set and the animation thresholds that map drawing reads, and decodeBackdrop copies two backdrop
 * layers as they are. Both decoders expect a header that readFmfFile accepted.
 */
#include "world/map/map_load.h"

#include <algorithm>
#include <iterator>

#include "shell/game_globals.h"
#include "world/map/map_cells.h"

namespace {

enum MapLayer { kBackLayer, kShadowLayer, kTerrainLayer, kKindLayer, kCodeLayer, kParamLayer };

constexpr int kCellPixels = 32;
constexpr int kNoChip = -1;
constexpr int16_t kDefaultSpawnParams = 8;
constexpr int kFirstShapeEvent = 112;
constexpr int kLastShapeEvent = 255;
constexpr int kParamOffset = 208;

// A tile cell's chip index in a 16-wide sheet; -1 for a missing layer or a cell that names no
// chip (low byte 16 or more).
int decodeChip(int32_t value) {
    // Example: 0x0203 is sheet row 2, column 3, giving chip 35. A low byte of 16 or more, such as
    // kFmfNoChip, or the -1 of a missing layer, gives -1.
    if (value < 0 || (value & 0xFF) >= 16) return kNoChip;
    return (value >> 8) * 16 + (value & 0xFF);
}

// Layer-4 codes that flag a neighbour's enemy for respawning at a restart, and what the cell
// itself becomes: a full block or nothing.
struct RestartFlag {
    int16_t code;
    int8_t rowStep;
    int8_t columnStep;
    int16_t stored;
};

// Example: code 8 at row 5, column 10 flags row 6, column 10 for a restart spawn and turns its own
// cell into 18, the full block; code 11 flags the same neighbour but leaves the cell empty.
constexpr RestartFlag kRestartFlags[] = {
    {8, 1, 0, 18}, {23, 0, 1, 18}, {24, 0, 0, 18}, {25, 0, -1, 18}, {40, -1, 0, 18},
    {11, 1, 0, 0}, {26, 0, 1, 0},  {27, 0, 0, 0},  {28, 0, -1, 0},  {43, -1, 0, 0},
};

// Codes 112..255 carry an image index in the low four bits and a block shape in the rest.
void storeShapeEvent(int row, int column, int code) {
    MapState& map = game.map;
    // Example: code 122 stores event 96 + 10 = 106 and shape row 0, giving shape code 1. Code 255
    // gives shape row 8, which becomes 2 * 16 + 2 + 1 = 35. The results always fall within
    // setMapCell's shape codes.
    map.eventCodes[row][column] = static_cast<uint16_t>(96 + code % 16);
    const int shapeRow = code / 16 - 7;  // 0..8
    map.cellCodes[row][column] = static_cast<int16_t>(shapeRow / 3 * 16 + shapeRow % 3 + 1);
}

// Column markers that are not stored in a cell.
void recordColumnMarker(int column, int code) {
    MapState& map = game.map;
    // The left edge of the column in map pixels.
    const double x = column * kCellPixels;
    if (code == 80) {
        map.stageEndStopX = x;
    } else if (code == 81) {
        map.stageTargetsLeft += 1;
    } else if (code >= 83 && code <= 91) {
        // Codes 83 to 91 set restart positions 0 to 8; resetMapTables presets position 0 to 0.
        map.restartX[code - 83] = x;
    } else if (code == 92 || code == 94) {
        map.loopStart[(code - 92) / 2] = static_cast<int16_t>(column);
    } else if (code == 93 || code == 95) {
        // The end is stored one past the marked column, which is the exclusive end that
        // wrapMapColumn expects.
        map.loopEnd[(code - 93) / 2] = static_cast<int16_t>(column + 1);
    }
}

void decodeCodeCell(int row, int column, int code) {
    MapState& map = game.map;
    for (const RestartFlag& flag : kRestartFlags) {
        if (flag.code != code) continue;
        const int flaggedRow = row + flag.rowStep;
        const int flaggedColumn = column + flag.columnStep;
        if (flaggedRow >= 0 && flaggedRow < kMapRows && flaggedColumn >= 0 &&
            flaggedColumn < kMapColumns) {
            map.restartSpawn[flaggedRow][flaggedColumn] = 1;
        }
        map.cellCodes[row][column] = flag.stored;
        return;
    }
    if (code >= kFirstShapeEvent && code <= kLastShapeEvent) {
        storeShapeEvent(row, column, code);
        return;
    }
    // A code that reaches this point goes through both functions: setMapCell stores what it
    // recognises and recordColumnMarker takes the column markers. A code neither recognises is
    // dropped.
    setMapCell(row, column, code);
    recordColumnMarker(column, code);
}

template <typename Table, typename Value>
void fillTable(Table& table, Value value) {
    // Fills the 2-D array as one flat run, since its rows are contiguous.
    std::fill(&table[0][0], &table[0][0] + sizeof(table) / sizeof(table[0][0]), value);
}

void resetMapTables() {
    MapState& map = game.map;
    fillTable(map.backTiles, kNoChip);
    fillTable(map.shadowTiles, kNoChip);
    fillTable(map.terrainTiles, kNoChip);
    fillTable(map.spawnKinds, kNoChip);
    fillTable(map.cellCodes, int16_t{0});
    fillTable(map.eventCodes, uint16_t{0});
    // An empty parameter cell keeps 8, which gives a spawn lead of 0 columns.
    fillTable(map.spawnParams, kDefaultSpawnParams);
    fillTable(map.restartSpawn, uint8_t{0});
    // -1 marks an unset restart position; position 0 is the start of the stage.
    std::fill(std::begin(map.restartX), std::end(map.restartX), -1.0);
    map.restartX[0] = 0.0;
    map.scrollSpeed = -1.0;
    map.targetScrollSpeed = -1.0;
    map.scrollAccel = 0.1;
    map.stageTargetsLeft = 0;
    map.stageEndStopX = -1.0;
    // With no current loop, wrapMapColumn returns columns unchanged.
    map.currentLoop = -1;
    std::fill(std::begin(map.loopStart), std::end(map.loopStart), int16_t{-1});
    std::fill(std::begin(map.loopEnd), std::end(map.loopEnd), int16_t{-1});
}

}  // namespace

int selectChipSet(int stage) {
    MapState& map = game.map;
    // Stage 4 or less uses set 1, stages 5 and 6 use set 5, and any later stage uses set 7.
    int set = 7;
    if (stage <= 4) {
        set = 1;
    } else if (stage <= 6) {
        set = 5;
    }
    map.chipSet = static_cast<int16_t>(set);
    map.terrainAnimatedFrom = set == 1 ? 384 : set == 5 ? 448 : 512;
    map.backgroundAnimatedFrom = set == 7 ? 512 : 448;
    map.groundMode = set != 7;
    map.secondShadowAlpha = set == 7 ? 0 : 128;
    return set;
}

void decodeStageMap(const FmfHeader& header, const uint8_t* data) {
    MapState& map = game.map;
    resetMapTables();
    // Columns and rows beyond the tables are not decoded.
    const int width = static_cast<int>(std::min<uint32_t>(header.width, kMapColumns));
    const int height = static_cast<int>(std::min<uint32_t>(header.height, kMapRows));
    map.mapWidth = static_cast<int16_t>(width);
    map.mapHeight = static_cast<int16_t>(height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            auto chip = [&](int layer) {
                return decodeChip(fmfCell(header, data, layer, column, row));
            };
            map.backTiles[row][column] = chip(kBackLayer);
            map.shadowTiles[row][column] = chip(kShadowLayer);
            map.terrainTiles[row][column] = chip(kTerrainLayer);
            const int kind = chip(kKindLayer);
            // Kinds are stored one lower, so kind chip 1 is spawn kind 0. An empty cell stays -1,
            // which spawnFromMap skips.
            if (kind != kNoChip) map.spawnKinds[row][column] = kind - 1;
            const int code = chip(kCodeLayer);
            if (code != kNoChip) decodeCodeCell(row, column, code);
            int params = chip(kParamLayer);
            // Parameter chips of 208 and above are shifted down by 208, so 210 becomes 2. Lower
            // values are kept as they are, and an empty cell keeps the default.
            if (params > kParamOffset - 1) params -= kParamOffset;
            if (params != kNoChip) map.spawnParams[row][column] = static_cast<int16_t>(params);
        }
    }
}

void decodeBackdrop(const FmfHeader& header, const uint8_t* data) {
    MapState& map = game.map;
    fillTable(map.backdrop0, kNoChip);
    fillTable(map.backdrop1, kNoChip);
    const int width = static_cast<int>(std::min<uint32_t>(header.width, kBackdropColumns));
    const int height = static_cast<int>(std::min<uint32_t>(header.height, kBackdropRows));
    map.backdropWidth = static_cast<int16_t>(width);
    map.backdropHeight = static_cast<int16_t>(height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Backdrop cells are copied raw, without decodeChip. The -1 of a missing layer stays
            // -1, and drawBackdropLayer skips values outside the chip range.
            map.backdrop0[row][column] = fmfCell(header, data, 0, column, row);
            map.backdrop1[row][column] = fmfCell(header, data, 1, column, row);
        }
    }
}
