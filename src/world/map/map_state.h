// The stage map: its cell tables, the parallax backdrop, and the scroll, loop, checkpoint and
// stage-end state that the scroll step keeps.
#pragma once

#include <cstdint>

// Map tables are indexed [row][column]: 35 rows with a stride of 1000 columns.
constexpr int kMapRows = 35;
constexpr int kMapColumns = 1000;
constexpr int kBackdropRows = 28;
constexpr int kBackdropColumns = 32;
constexpr int kRestartPositions = 9;
constexpr int kLoopSections = 2;

struct MapState {
    // Cell tables of "map.fmf".
    int32_t backTiles[kMapRows][kMapColumns];     // background chip, -1 empty
    int32_t shadowTiles[kMapRows][kMapColumns];   // shadow chip, -1 empty
    int32_t terrainTiles[kMapRows][kMapColumns];  // terrain chip, -1 empty
    int32_t spawnKinds[kMapRows][kMapColumns];    // enemy kind code, -1 none
    int16_t cellCodes[kMapRows][kMapColumns];     // shape, path, speed and mode markers
    uint16_t eventCodes[kMapRows][kMapColumns];   // 96 + image index of the cell's enemy, 0 none
    int16_t spawnParams[kMapRows][kMapColumns];   // heading (low 4 bits), lead, entry edge
    uint8_t restartSpawn[kMapRows][kMapColumns];  // 1: also spawned when a restart lands here

    // Cell tables of "mapbg.fmf": chips of the two backdrop sheets, -1 empty.
    int32_t backdrop0[kBackdropRows][kBackdropColumns];
    int32_t backdrop1[kBackdropRows][kBackdropColumns];
    int16_t backdropWidth = 0;
    int16_t backdropHeight = 0;
    int16_t backdropSet = 0;  // 0 none, 6 or 7: which backdrop the stage shows

    int16_t mapWidth = 0;
    int16_t mapHeight = 0;
    double scrollX = 0.0;  // minus the map-pixel x of the screen's left edge
    double scrollSpeed = -1.0;
    double targetScrollSpeed = -1.0;
    double scrollAccel = 0.1;
    int16_t loopStart[kLoopSections] = {-1, -1};
    int16_t loopEnd[kLoopSections] = {-1, -1};  // the column after the last looped one
    int16_t loopState[kLoopSections] = {0, 0};  // 0 looping, 1 release requested, 2 released
    int16_t currentLoop = -1;
    double restartX[kRestartPositions] = {0, -1, -1, -1, -1, -1, -1, -1, -1};
    int16_t checkpointIndex = 0;
    double stageEndStopX = -1.0;
    int32_t stageEndCounter = 0;  // 0 → 1 → 3..399 → 1000 at the end of a stage
    int16_t stageTargetsLeft = 0;
    int16_t rightEdgeColumn = 0;
    int16_t lastEdgeColumn = -1;  // the right-edge column the last spawn scan ran for
    uint8_t rescanPending = 0;
    uint8_t groundMode = 0;  // background tiles lie under the low enemy layers
    uint8_t showBackdrop = 0;
    uint8_t layer5OnTop = 0;  // enemy layer 5 is drawn over the ship
    double backdropX[2] = {0, 0};
    double backdropY[2] = {0, 0};
    int16_t backdropDivisor[2] = {8, 6};

    // The chip set of the stage and what it implies for drawing.
    int16_t chipSet = 0;                   // 1, 5 or 7
    int16_t terrainAnimatedFrom = 512;     // terrain chips from here on are animated
    int16_t backgroundAnimatedFrom = 512;  // background chips from here on are animated
    int16_t secondShadowAlpha = 0;         // opacity of the second shadow pass
};
