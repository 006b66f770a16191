/*
 * Answers questions about the decoded stage map in game.map: which code a cell holds, whether a
 * world point lies in terrain, and where a path turns a crawling enemy. Every read goes through
 * wrapMapColumn, so while a loop is in effect the columns past its end repeat the loop's stretch.
 * setMapCell is the write side, used while the map is decoded. World points become map pixels by
 * adding 320 minus scrollX horizontally and 560 vertically; the screen-centre helpers work from
 * the ship's cameraY.
 */
#include "world/map/map_cells.h"

#include "shell/game_globals.h"

namespace {

constexpr int kCellPixels = 32;
// Speed markers live in the top row of a column and mode markers in the bottom row, whatever row
// they were placed in.
constexpr int kSpeedMarkerRow = 0;
constexpr int kModeMarkerRow = kMapRows - 1;
constexpr int kFullBlock = 18;
constexpr int kPathEnd = 47;
constexpr int kFirstPathDirection = 48;
constexpr int kLastPathDirection = 63;

bool insideTables(int row, int column) {
    return row >= 0 && row < kMapRows && column >= 0 && column < kMapColumns;
}

// Includes 0, so writing 0 through setMapCell clears a cell, and 18, the full block.
bool isShapeCode(int code) {
    return code == 0 || (code >= 1 && code <= 3) || (code >= 17 && code <= 19) ||
           (code >= 33 && code <= 35);
}

// The part of a 32 x 32 cell that a partial block fills, edges included.
struct ShapeRect {
    int16_t code;
    int8_t uMin, uMax, vMin, vMax;
};

// Code 18 has no entry because terrainHit tests it first. Bounds are inclusive, so a point on a
// shared edge such as u = 16 counts as inside both halves.
constexpr ShapeRect kPartialBlocks[] = {
    {1, 16, 32, 16, 32}, {2, 0, 32, 16, 32}, {3, 0, 16, 16, 32},  // lower
    {17, 16, 32, 0, 32}, {19, 0, 16, 0, 32},                      // full-height halves
    {33, 16, 32, 0, 16}, {34, 0, 32, 0, 16}, {35, 0, 16, 0, 16},  // upper
};

// Crossing a centre line: the 16-pixel band changed while the 32-pixel cell did not.
bool crossedCentreLine(double from, double to) {
    // Example: 14 to 17 moves from band 0 to band 1 inside cell 0, so it is true; 30 to 33 changes
    // band but also moves from cell 0 to cell 1, so it is false.
    const int fromBand = static_cast<int>(from) / 16;
    const int toBand = static_cast<int>(to) / 16;
    const int fromCell = static_cast<int>(from) / kCellPixels;
    const int toCell = static_cast<int>(to) / kCellPixels;
    return fromBand != toBand && fromCell == toCell;
}

}  // namespace

void setMapCell(int row, int column, int code) {
    if (!insideTables(row, column)) return;
    MapState& map = game.map;
    if (isShapeCode(code) || (code >= kPathEnd && code <= kLastPathDirection)) {
        map.cellCodes[row][column] = static_cast<int16_t>(code);
    } else if (code == 45 || code == 46) {
        map.cellCodes[kModeMarkerRow][column] = static_cast<int16_t>(code);
    } else if (code >= 64 && code <= 79) {
        map.cellCodes[kSpeedMarkerRow][column] = static_cast<int16_t>(code);
    } else if (code >= 96 && code <= 111) {
        map.eventCodes[row][column] = static_cast<uint16_t>(code);
    }
}

int wrapMapColumn(int column) {
    const MapState& map = game.map;
    const int loop = map.currentLoop;
    if (loop != 0 && loop != 1) return column;
    const int start = map.loopStart[loop];
    const int end = map.loopEnd[loop];
    // The wrap applies only to loop 0 or 1, once a start is set, while its state is below 2, and
    // only to columns at or past the end. The end is exclusive: with start 100 and end 120, column
    // 125 maps to 105 and column 140 maps to 100.
    if (start < 0 || map.loopState[loop] >= 2 || column < end || end <= start) return column;
    return start + (column - end) % (end - start);
}

int mapCodeAtCell(int column, int row) {
    const MapState& map = game.map;
    const int wrapped = wrapMapColumn(column);
    // Outside the map the code is 0, the empty code, so nothing there is solid or a path.
    if (wrapped < 0 || row < 0 || wrapped >= map.mapWidth || row >= map.mapHeight) return 0;
    return map.cellCodes[row][wrapped];
}

int mapCodeAt(double mapX, double mapY) {
    return mapCodeAtCell(static_cast<int>(mapX) / kCellPixels,
                         static_cast<int>(mapY) / kCellPixels);
}

bool terrainHit(double worldX, double worldY) {
    const double mapX = worldX + 320.0 - game.map.scrollX;
    const double mapY = worldY + 560.0;
    const int code = mapCodeAt(mapX, mapY);
    if (code == kFullBlock) return true;
    // u and v are the offsets inside the 32-pixel cell, compared with the shape rectangles below.
    const double u = mapX - kCellPixels * (static_cast<int>(mapX) / kCellPixels);
    const double v = mapY - kCellPixels * (static_cast<int>(mapY) / kCellPixels);
    for (const ShapeRect& shape : kPartialBlocks) {
        if (shape.code != code) continue;
        // The first entry with this code decides the result. Codes without an entry, such as the
        // empty code, path codes and markers, are never solid.
        return u >= shape.uMin && u <= shape.uMax && v >= shape.vMin && v <= shape.vMax;
    }
    return false;
}

int pathDirectionAt(double x, double y, double previousX, double previousY, int currentAngle) {
    // The path cell is read only on the step that crosses a cell's centre line, so an enemy turns
    // at most once per crossing, at the centre.
    if (!crossedCentreLine(previousX, x) && !crossedCentreLine(previousY, y)) return currentAngle;
    const int code = mapCodeAt(x, y);
    if (code == kPathEnd) return -1;
    if (code >= kFirstPathDirection && code <= kLastPathDirection)
        return (code - kFirstPathDirection) * 64;
    return currentAngle;
}

int screenCentreY() {
    const double cameraY = game.ship.cameraY;
    // Example: cameraY 0 gives (-480 + 0) / -2 - 560 = 240 - 560 = -320.
    return (static_cast<int>(cameraY - 480.0) + static_cast<int>(cameraY)) / -2 - 560;
}

double parallaxY(double y) {
    // Backdrop y values are scaled by 280/400 = 0.7 and offset from the screen centre.
    return screenCentreY() + y * 280.0 / 400.0;
}
