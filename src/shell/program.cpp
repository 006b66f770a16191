#include "shell/program.h"

#include <memory>

#include "audio/sound.h"
#include "persist/balance.h"
#include "persist/option_files.h"
#include "resources/images.h"
#include "shell/game_globals.h"
#include "platform/platform.h"
#include "shell/presentation.h"
#include "shell/scene_loops.h"
#include "world/draw/hud.h"
#include "world/draw/shadow_pass.h"

namespace {

void openWindowSettings() {
    loadOptions();
    setWindowMode(game.options.windowed);
    setLogFile(0);
}

void runDisplayPass() {
    initProgramState();
    const bool large = game.options.largeScreen;
    setGraphMode(large ? 1024 : 640, large ? 768 : 480, 32, 60);
    setTransparentColor(255, 0, 255);

    loadHighScores();
    loadHighestStages();
    loadScreenshotNumber();
    loadBalance();
    loadSounds();
    clearEffectRequests();
    loadCommonImages();
    lendCommonImagesToHud();

    PresentationState& present = game.present;
    present.bezelImage = game.images.common.bezelImage;
    present.frameTarget = makeDrawableImage(640, 480, 0);
    present.rotatedTarget = makeDrawableImage(480, 640, 0);
    createShadowTargets();
    setDrawTarget(kBackBuffer);
    // The first frame of the pass is composed where the display mode wants it.
    prepareFrameTarget();

    if (game.scene.keepRunning == 1) runTitleGameLoop();

    setDrawTarget(kBackBuffer);
    present.frameTargetActive = 0;
    releaseHandle(present.frameTarget);
    releaseHandle(present.rotatedTarget);
    present.frameTarget = -1;
    present.rotatedTarget = -1;
    releaseShadowTargets();
    releaseMapSheets();
    saveOptions();
    saveScreenshotNumber();
    saveHighestStages();
    forgetHudImages();
    releaseCommonImages();
    present.bezelImage = -1;
    releaseSounds();
}

}  // namespace

int runProgram() {
    // Every run starts from the start values of the whole game state.
    std::destroy_at(&game);
    std::construct_at(&game);

    openWindowSettings();
    if (initLibrary() == -1) return -1;
    setWindowTitle("KORVANTH");

    for (;;) {
        runDisplayPass();
        if (game.scene.displayRestart != 1) break;
        game.scene.displayRestart = 2;
        game.scene.keepRunning = 1;
        openWindowSettings();
    }
    endLibrary();
    return game.scene.stageLoadFailed ? 1 : 0;
}
