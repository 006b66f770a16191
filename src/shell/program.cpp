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

// Sets the screen mode of the options. A mode that cannot be made falls back to a 640 x 480
// window, and failing that the mode in force stays; the options then say what is shown, so the
// picture is composed for the screen it goes to.
void enterScreenMode() {
    Options& o = game.options;
    if (setGraphMode(o.largeScreen ? 1024 : 640, o.largeScreen ? 768 : 480, 32, 60) != 0) {
        o.windowed = 1;
        setWindowMode(1);
        if (setGraphMode(640, 480, 32, 60) != 0) {
            int width = 640;
            getGraphMode(&width, nullptr);
            o.largeScreen = width == 1024 ? 1 : 0;
        } else {
            o.largeScreen = 0;
        }
    }
    applyFullScreenAspect();
}

void runDisplayPass() {
    initProgramState();
    enterScreenMode();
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
