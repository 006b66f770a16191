/*
 * Sets the map cell under a world point to a full solid block.
 */
#include "enemies/kinds/part_kinds_world.h"

#include "world/map/map_cells.h"

void PartKindsTest::solidGroundAt(double x, double y) {
    constexpr int kFullBlock = 18;
    constexpr double kCellPixels = 32.0;
    // The offsets move world point (0, 0) to row 17 (560 / 32 = 17.5, truncated) and column 10
    // (320 / 32).
    setMapCell(static_cast<int>((y + 560.0) / kCellPixels),
               static_cast<int>((x + 320.0) / kCellPixels), kFullBlock);
}
