#include "audio/sound.h"
#include "input/input.h"
#include "menus/menus.h"
#include "resources/images.h"
#include "shell/game_globals.h"
#include "platform/platform.h"
#include "shell/presentation.h"
#include "shell/resets.h"
#include "shell/scene_loops.h"
#include "world/draw/text.h"

namespace {

void resetSceneFields() {
    game.scene.screenFade = 0;
    game.scene.fastForward = 0;
    game.present.frameSkip = 0;
    game.present.bezelFade = 0;
    game.scene.paused = 0;
    game.scene.pauseCursor = 0;
    game.present.framePeriodMs = 17;
    setDrawArea(0, 0, 640, 480);
    game.play.continueUsed = 0;
    game.scene.endReason = 0;
}

// The frame shown while the first stage loads.
bool presentLoadingFrame() {
    drawBox(0, 0, 640, 480, makeColor(0, 0, 0), 1);
    drawTextLarge(153, 231, "NOW LOADING", true);
    return presentFrame();
}

// Back at the title nothing of the last stage stays loaded.
void releaseStageResources() {
    stopMusic();
    releaseMapSheets();
    releaseStageImages();
    releaseStageSounds();
    stopMusic();
}

}  // namespace

void runTitleGameLoop() {
    SceneControl& scene = game.scene;
    // The logo opens the program once; a display restart or a return to the title skips it.
    bool logoDue = scene.displayRestart == 0;
    for (;;) {
        resetSceneFields();
        releaseStageResources();
        if (logoDue) {
            logoDue = false;
            scene.activeScene = kSceneLogo;
            scene.keepRunning = showLogo();
            if (!scene.keepRunning) break;
        }
        releaseEnemyImages();
        newGameReset();
        scene.activeScene = kSceneTitle;
        scene.keepRunning = runTitleMenu();
        if (!scene.keepRunning) break;
        // The confirm that started the game is still held: the game counts it from 1 again.
        clearHoldCounters();

        scene.sceneFrame = 0;
        game.play.lastClearedStage = 0;
        scene.activeScene = kSceneLoading;
        if (!presentLoadingFrame()) {
            scene.keepRunning = 0;
            game.play.stage = 0;
        }
        if (game.play.stage >= 1) runStageLoop();

        scene.stageLoopEnd = 0;
        stopAllEffects();
        game.present.framePeriodMs = 17;
        if (scene.keepRunning != 1) break;
    }
}
