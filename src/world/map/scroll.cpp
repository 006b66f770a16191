// The per-frame scroll step: scroll and checkpoints, the looping sections, spawning and the
// markers at the leading edge, the stage end and the parallax backdrop.
#include "audio/sound.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "world/map/map_cells.h"
#include "world/map/map_spawn.h"
#include "world/math/stepping.h"
#include "world/scoring/rank.h"
#include "world/map/stage_end.h"

namespace {

constexpr int kCellPixels = 32;
constexpr int kScreenWidth = 640;
constexpr int kBackdropCell = 64;
constexpr int kMusicStartFrame = 9;

double rightEdgeX() {
    return kScreenWidth - game.map.scrollX;
}

void passCheckpoints() {
    MapState& map = game.map;
    const int next = map.checkpointIndex + 1;
    if (next < kRestartPositions && map.restartX[next] > 0 && map.restartX[next] <= -map.scrollX)
        map.checkpointIndex = static_cast<int16_t>(next);
}

void selectLoop() {
    MapState& map = game.map;
    const double edge = rightEdgeX();
    for (int loop = 0; loop < kLoopSections; ++loop) {
        if (map.loopStart[loop] >= 0 && map.loopStart[loop] * kCellPixels <= edge &&
            edge <= map.loopEnd[loop] * kCellPixels) {
            map.currentLoop = static_cast<int16_t>(loop);
            return;
        }
    }
}

// Jumps the view back by the loop's length when it reaches the loop's end (the drawn columns
// wrap the same way, so nothing moves on screen), and lets a requested release take effect
// while the real columns past the end are still out of view. True while a loop is in effect.
bool applyLoop() {
    MapState& map = game.map;
    const int loop = map.currentLoop;
    if (loop != 0 && loop != 1) return false;
    if (map.loopStart[loop] < 0 || map.loopState[loop] > 1) return false;
    const double start = map.loopStart[loop] * kCellPixels;
    const double end = map.loopEnd[loop] * kCellPixels;
    if (-map.scrollX >= end) map.scrollX = -start - (-map.scrollX - end);
    if (map.loopState[loop] == 1 && end >= rightEdgeX()) map.loopState[loop] = 2;
    return true;
}

void readEdgeMarkers(int edgeColumn, bool looping) {
    MapState& map = game.map;
    if (map.stageEndCounter == 0) {
        const int speedCode = mapCodeAtCell(edgeColumn, 0);
        if (speedCode >= 64 && speedCode <= 79) map.targetScrollSpeed = (speedCode - 64) * -0.5;
    }
    if (looping) return;
    const int modeCode = mapCodeAtCell(edgeColumn, kMapRows - 1);
    if (modeCode == 45 || modeCode == 46) {
        map.groundMode = modeCode == 45;
        map.showBackdrop = modeCode == 46;
    }
}

void scrollBackdrop() {
    MapState& map = game.map;
    const double wrapWidth = kBackdropCell * map.backdropWidth;
    for (int layer = 0; layer < 2; ++layer) {
        double& x = map.backdropX[layer];
        x += map.scrollSpeed / map.backdropDivisor[layer];
        if (x <= -wrapWidth) {
            x = 0.0;
        } else if (x > 0.0) {
            x = -wrapWidth + 1.0;
        }
        map.backdropY[layer] = game.ship.cameraY / map.backdropDivisor[layer];
    }
}

}  // namespace

void updateScroll() {
    MapState& map = game.map;
    map.scrollX += map.scrollSpeed;
    passCheckpoints();
    selectLoop();
    const bool looping = applyLoop();

    const int edgeColumn = static_cast<int>(rightEdgeX()) / kCellPixels;
    map.rightEdgeColumn = static_cast<int16_t>(edgeColumn + 2);
    if (map.rescanPending || edgeColumn != map.lastEdgeColumn) {
        spawnFromMap(edgeColumn, map.rescanPending != 0);
        readEdgeMarkers(edgeColumn, looping);
        map.rescanPending = 0;
        map.lastEdgeColumn = static_cast<int16_t>(edgeColumn);
    }

    updateStageEnd();
    if (map.backdropSet != 0) scrollBackdrop();
    map.scrollSpeed = approach(map.scrollSpeed, map.scrollAccel, map.targetScrollSpeed);

    updateRankClock();
    spawnOpeningEnemies();
    if (game.scene.sceneFrame == kMusicStartFrame && game.sound.currentTrack < 0) playMusic(0);
    updateMusicIntro();
}
