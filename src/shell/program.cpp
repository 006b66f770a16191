#include "shell/program.h"

#include <memory>

#include "audio/sound.h"
#include "persist/balance.h"
#include "persist/option_files.h"
#include "platform/platform.h"
#include "resources/images.h"
#include "shell/game_globals.h"
#include "shell/presentation.h"
#include "shell/scene_loops.h"
#include "world/draw/hud.h"
#include "world/draw/shadow_pass.h"

namespace {

// The screen mode of the last display pass that could set its mode.
struct DisplayMode {
    bool known;
    uint8_t windowed;
    uint8_t largeScreen;
};
DisplayMode lastWorkingMode = {};

bool trySetMode(uint8_t windowed, uint8_t largeScreen) {
    setWindowMode(windowed);
    return setGraphMode(largeScreen ? 1024 : 640, largeScreen ? 768 : 480, 32, 60) == 0;
}

// A mode that cannot be set falls back to the last one that worked, else to 640 x 480 in a
// window, and failing that the mode in force stays; the options then hold what is really shown,
// so the picture is composed for the screen it goes to and that is what gets saved.
void setDisplayMode() {
    Options& o = game.options;
    if (!trySetMode(o.windowed, o.largeScreen)) {
        if (lastWorkingMode.known &&
            trySetMode(lastWorkingMode.windowed, lastWorkingMode.largeScreen)) {
            o.windowed = lastWorkingMode.windowed;
            o.largeScreen = lastWorkingMode.largeScreen;
        } else {
            o.windowed = 1;
            if (trySetMode(1, 0)) {
                o.largeScreen = 0;
            } else {
                int width = 640;
                getGraphMode(&width, nullptr);
                o.largeScreen = width == 1024 ? 1 : 0;
            }
        }
        if (!o.largeScreen) o.aspectRatio = 0;
    }
    lastWorkingMode = {true, o.windowed, o.largeScreen};
    applyFullScreenAspect();
}

void openWindowSettings() {
    loadOptions();
    setWindowMode(game.options.windowed);
    setLogFile(0);
}

void runDisplayPass() {
    initProgramState();
    setDisplayMode();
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
    lastWorkingMode = {};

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
