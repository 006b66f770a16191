/*
 * Spawns the enemies that the decoded map places as the screen's right edge advances. spawnFromMap
 * scans a band of columns around the edge column and reads the kind, parameter and event tables
 * that map loading filled. For each due cell it builds an EnemySpawnBlock and hands it to
 * mapEnemySpawner. Columns are wrapped as for terrain, so a looping stretch spawns its enemies
 * again. spawnOpeningEnemies adds the per-stage controllers, then sets checkpointIndex to 1.
 */
#include "world/map/map_spawn.h"

#include "shell/game_globals.h"
#include "world/map/map_cells.h"

MapEnemySpawner mapEnemySpawner = &spawnEnemyAt;

namespace {

constexpr int kCellPixels = 32;
constexpr int kScanAhead = 2;    // columns beyond the right edge
constexpr int kScanBehind = 22;  // columns behind it: the largest lead plus the screen
constexpr int kMaxLead = 20;
constexpr int kHeadingStep = 64;
constexpr int kFirstEventCode = 96;

// How many columns past its cell the right edge must be before the enemy appears.
int leadColumns(int params) {
    // The high nibble sets the lead. Example: default params 8 gives -2, clamped to 0; params 53
    // gives 3 * 2 - 2 = 4 columns. The cap of 20 stays within kScanBehind.
    const int lead = params / 16 * 2 - 2;
    return lead < 0 ? 0 : lead > kMaxLead ? kMaxLead : lead;
}

int16_t entryEdgeOf(int params, bool rescan) {
    if (rescan) return 0;
    // A rescan always uses edge 0. Otherwise params below 16 give -1, 16 to 191 give 0, and 192
    // and above give 1.
    if (params < 16) return -1;
    return params < 192 ? 0 : 1;
}

void spawnCell(int column, int row, int wrappedColumn, bool rescan) {
    const MapState& map = game.map;
    const int params = map.spawnParams[row][wrappedColumn];
    const int eventCode = map.eventCodes[row][wrappedColumn];
    EnemySpawnBlock block{};
    block.kindCode = map.spawnKinds[row][wrappedColumn];
    // Map pixels back to world coordinates, the reverse of terrainHit's offsets; y is the cell's
    // vertical centre.
    block.x = column * kCellPixels - 320 + map.scrollX;
    block.y = row * kCellPixels + 16 - 560;
    block.imageIndex =
        static_cast<int16_t>(eventCode >= kFirstEventCode ? eventCode - kFirstEventCode : 0);
    // The low nibble is the heading in steps of 64, the same scale as the path codes.
    block.angle = params % 16 * kHeadingStep;
    block.mapColumn = wrappedColumn;
    block.mapRow = row;
    block.entryEdge = entryEdgeOf(params, rescan);
    block.placedFromMap = 1;
    mapEnemySpawner(block, 0);
}

void spawnController(int kindCode, double x, double y) {
    EnemySpawnBlock block{};
    block.kindCode = kindCode;
    block.x = x;
    block.y = y;
    block.angle = 512;
    mapEnemySpawner(block, 0);
}

}  // namespace

void spawnFromMap(int edgeColumn, bool rescan) {
    const MapState& map = game.map;
    // Leads are always even, so edgeColumn minus a lead has the parity of edgeColumn. Outside a
    // loop, stepping by two from edgeColumn + 2 therefore reaches every column that can be due. A
    // rescan visits every column.
    const int step = rescan ? 1 : 2;
    for (int column = edgeColumn + kScanAhead; column >= edgeColumn - kScanBehind; column -= step) {
        if (column < 0) continue;
        const int wrapped = wrapMapColumn(column);
        if (wrapped < 0 || wrapped >= map.mapWidth) continue;
        for (int row = 0; row < kMapRows; ++row) {
            if (map.spawnKinds[row][wrapped] < 0) continue;
            // A normal scan spawns a cell only when the edge column is exactly its lead past the
            // cell, not while the cell merely stays in reach.
            const bool due =
                rescan ? map.restartSpawn[row][wrapped] != 0
                       : wrapped ==
                             wrapMapColumn(edgeColumn - leadColumns(map.spawnParams[row][wrapped]));
            if (due) spawnCell(column, row, wrapped, rescan);
        }
    }
}

void spawnOpeningEnemies() {
    MapState& map = game.map;
    // Runs only on scene frame 1 and only while no checkpoint has been reached.
    if (game.scene.sceneFrame != 1 || map.checkpointIndex != 0) return;
    switch (game.play.stage) {
        case 1:
            spawnController(185, -160.0, 0.0);
            break;
        case 7:
            // Stage 7 starts with the scroll stopped.
            map.scrollSpeed = 0.0;
            map.targetScrollSpeed = 0.0;
            spawnController(97, 0.0, 0.0);
            break;
        case 11:
            spawnController(88, -160.0, 0.0);
            break;
        default:
            break;
    }
    // From now on a lost ship restarts at the first checkpoint, past the stage's opening.
    map.checkpointIndex = 1;
}
