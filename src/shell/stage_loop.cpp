#include "audio/sound.h"
#include "menus/menus.h"
#include "resources/images.h"
#include "shell/game_globals.h"
#include "platform/platform.h"
#include "shell/resets.h"
#include "shell/scene_loops.h"
#include "world/map/stage_load.h"

namespace {

// How the frames of a stage ended decides what comes next: the game-over or game-end screen,
// a restart of a stage, the next stage, or the title.
void endStageEntry(int16_t stageAtEntry) {
    SceneControl& scene = game.scene;
    GameProgress& play = game.play;
    if (scene.endReason == 1 && scene.keepRunning == 1) {
        scene.activeScene = kSceneGameOver;
        scene.keepRunning = runGameOverScreen(false);
    }
    if (scene.endReason == 2 && scene.keepRunning == 1) {
        scene.activeScene = kSceneGameEnd;
        scene.keepRunning = runGameOverScreen(true);
    }
    if (scene.endReason == 3) {
        play.lastClearedStage = 0;
        // Only a plain restart of the first stage is recorded again.
        play.playMode = (play.continueUsed == 0 && play.stage == 1) ? 0 : 3;
        if (scene.keepRunning == 1 && play.stage >= 1) play.retryStage = play.stage == stageAtEntry;
        scene.endReason = 0;
        scene.sceneFrame = 0;
        newGameReset();
    }
}

}  // namespace

void runStageLoop() {
    SceneControl& scene = game.scene;
    do {
        scene.stageLoopEnd = 0;
        game.ship.controlMode = 0;
        game.play.stageClearCounter = 0;
        scene.endReason = 0;
        if (!loadStage()) {
            scene.keepRunning = 0;
            scene.stageLoadFailed = 1;
            game.play.stage = 0;
            return;
        }
        game.ship.deathExplosionTimer = 0;
        restartAtCheckpoint();
        const int16_t stageAtEntry = game.play.stage;

        scene.activeScene = kSceneStage;
        runStageFrames();

        releaseResultImage();
        scene.fastForward = 0;
        game.present.frameSkip = 0;
        scene.paused = 0;
        game.present.framePeriodMs = 17;
        setDrawArea(0, 0, 640, 480);
        endStageEntry(stageAtEntry);
        // A restart of the same stage keeps its images and sounds.
        if (game.play.retryStage == 0) {
            stopMusic();
            releaseStageImages();
            releaseStageSounds();
        }
    } while (game.play.stage >= 1);
}
