// Entering a stage: reading its maps into the tables, the sheets and sounds it needs, and
// putting the scroll at a restart position.
#include "world/map/stage_load.h"

#include <cstdio>

#include "audio/sound.h"
#include "platform/game_folders.h"
#include "resources/images.h"
#include "shell/game_globals.h"
#include "shell/resets.h"
#include "shell/scene_loops.h"
#include "shell/stage_entry.h"
#include "stages/stage_rules.h"
#include "world/map/fmf.h"
#include "world/map/map_load.h"

namespace {

constexpr int kCellPixels = 32;
constexpr int kContinueSceneFrame = 8;
constexpr double kRestartCameraY = -320.0;
constexpr double kRestartPlayerX = -160.0;

// Map files are read whole into these buffers; the decoded tables are all that is kept.
uint8_t stageMapBytes[kFmfMaxStageDataBytes];
uint8_t backdropBytes[kBackdropLimits.maxWidth * kBackdropLimits.maxHeight * kStageMapLayers * 2];

// Stage 6 has its own backdrop; the sky stages share set 7 with a deeper parallax.
int backdropSetOf(int stage) {
    if (stage == 6) return 6;
    if (stage == 7 || stage == 8 || stage == 10 || stage == 11) return 7;
    return 0;
}

bool readMap(const char* file, int number, const FmfLimits& limits, FmfHeader& header,
             uint8_t* data, size_t capacity) {
    char path[64];
    // The folder takes the caller's number: stage 7 reads data_noenc/map/stage07/map.fmf, and
    // since the backdrop is read with its set number, stage 8 also reads stage07/mapbg.fmf.
    std::snprintf(path, sizeof path, "data_noenc/map/stage%02d/%s", number, file);
    char name[kMaxFilePath];
    if (gameFilePath(path, name, sizeof name) && readFmfFile(name, limits, header, data, capacity))
        return true;
    std::fprintf(stderr, "korvanth: cannot load the stage map %s\n", path);
    return false;
}

void chooseBackdrop(int backdropSet) {
    MapState& map = game.map;
    map.backdropSet = static_cast<int16_t>(backdropSet);
    // Each backdrop layer moves at scroll speed over its divisor: set 7 uses 6 and 3, so at speed
    // -1 its layers move 1/6 and 1/3 pixel a frame, against 1/8 and 1/6 otherwise.
    const bool deep = backdropSet == 7;
    map.backdropDivisor[0] = deep ? 6 : 8;
    map.backdropDivisor[1] = deep ? 3 : 6;
    map.showBackdrop = deep;
    if (backdropSet == 0) {
        map.backdropWidth = 0;
        map.backdropHeight = 0;
    }
}

// The speed and mode markers of a column, as the scroll step would have read them.
void applyColumnMarkers(int column) {
    MapState& map = game.map;
    if (column < 0 || column >= map.mapWidth) return;
    // Row 0 holds speed markers 64..79, giving speeds 0 down to -7.5 in halves (code 70 gives -3).
    // Unlike the scroll step, this also sets the current speed, so a restart runs at the marker's
    // speed at once.
    const int speedCode = map.cellCodes[0][column];
    if (speedCode >= 64 && speedCode <= 79) {
        map.targetScrollSpeed = (speedCode - 64) * -0.5;
        map.scrollSpeed = map.targetScrollSpeed;
    }
    const int modeCode = map.cellCodes[kMapRows - 1][column];
    // Bottom-row markers: 45 turns on ground mode and 46 shows the backdrop, each turning the
    // other off.
    if (modeCode == 45 || modeCode == 46) {
        map.groundMode = modeCode == 45;
        map.showBackdrop = modeCode == 46;
    }
}

}  // namespace

bool loadStage() {
    GameProgress& play = game.play;
    MapState& map = game.map;
    const int stage = play.stage;
    const bool sameStageAgain = play.retryStage != 0;
    const bool continued = play.continueUsed != 0;
    stopMusic();

    // Both map files are read before any stage state changes, so a missing file leaves the
    // previous tables in place, with only the music stopped.
    const int backdropSet = backdropSetOf(stage);
    FmfHeader backdropHeader{};
    if (backdropSet != 0 && !readMap("mapbg.fmf", backdropSet, kBackdropLimits, backdropHeader,
                                     backdropBytes, sizeof backdropBytes)) {
        return false;
    }
    FmfHeader header{};
    if (!readMap("map.fmf", stage, kStageMapLimits, header, stageMapBytes, sizeof stageMapBytes))
        return false;

    enterStageState();
    chooseBackdrop(backdropSet);
    if (backdropSet != 0) decodeBackdrop(backdropHeader, backdropBytes);
    decodeStageMap(header, stageMapBytes);
    forgetStageTerrain();  // what stage objects wrote belonged to the old map
    // A continue keeps the checkpoint already reached; any other entry starts from index 0.
    if (continued) {
        game.ship.controlMode = 0;
        game.scene.sceneFrame = kContinueSceneFrame;
    } else {
        map.checkpointIndex = 0;
    }
    selectChipSet(stage);

    loadBackdropSheets(backdropSet);
    loadChipSheets(map.chipSet);
    // Retrying the same stage keeps its images and sounds; the chip and backdrop sheets and the
    // music set load every time.
    if (!sameStageAgain) {
        loadSharedEnemyImages(stage);
        loadStageImages(stage);
        loadStageSounds(stage);
    }
    loadMusicSet(stage);
    playMusic(0);
    return true;
}

void restartAtCheckpoint() {
    MapState& map = game.map;
    const int index = map.checkpointIndex;
    // A negative entry, such as the -1 defaults, leaves everything as it was.
    if (index < 0 || index >= kRestartPositions || map.restartX[index] < 0) return;
    const double restartX = map.restartX[index];
    resetEntityTables();
    stopAllEffects();
    resetMusicFade();
    game.fx.explosionSoundsOn = 1;

    const int restartColumn = static_cast<int>(restartX) / kCellPixels;
    // Loops that end at or before the restart column count as released: restartX 3200 gives column
    // 100, so a loop ending at 100 gets state 2 and one ending at 120 loops again.
    for (int loop = 0; loop < kLoopSections; ++loop)
        map.loopState[loop] = map.loopEnd[loop] <= restartColumn ? 2 : 0;
    map.currentLoop = -1;
    // Adding half a cell picks the nearest column to the screen's left edge: 3190 reads column
    // 3206 / 32 = 100.
    applyColumnMarkers(static_cast<int>(restartX + 16) / kCellPixels);

    map.scrollX = -restartX;
    game.ship.cameraY = kRestartCameraY;
    game.ship.playerX = kRestartPlayerX;
    game.ship.playerY = 0.0;
    for (int layer = 0; layer < 2; ++layer) {
        // Each backdrop layer starts where scrolling from 0 at its divisor would put it, with no
        // wrapping: restartX 3200 with divisor 6 gives -533.3.
        map.backdropX[layer] = -restartX / map.backdropDivisor[layer];
        map.backdropY[layer] = kRestartCameraY / map.backdropDivisor[layer];
    }
    // The next scroll step then spawns and reads markers at the edge column, even if that column
    // has not changed.
    map.rescanPending = 1;
}
