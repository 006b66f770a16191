// One game frame of a busy stage-1 scene (all three tile layers on screen) through the
// headless renderer, drawn for real and with drawing switched off.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "resources/images.h"
#include "shell/frame_steps.h"
#include "shell/game_frame.h"
#include "shell/game_globals.h"
#include "shell/platform/headless.h"
#include "shell/platform/platform.h"
#include "world/stage_load.h"

namespace {

constexpr int kBusyStage = 1;
constexpr int kScrollInFrames = 600;  // past the opening into thick terrain

bool startScene(bool pixels) {
    if (chdir(KORVANTH_GAME_DIR) != 0) return false;
    enableHeadless(HeadlessConfig{.noPixels = !pixels});
    if (initLibrary() != 0 || setGraphMode(640, 480, 32, 60) != 0) return false;
    setTransparentColor(255, 0, 255);
    loadCommonImages();
    game.play.stage = kBusyStage;
    game.play.playMode = 3;
    if (!loadStage()) return false;
    restartAtCheckpoint();
    for (int frame = 0; frame < kScrollInFrames; ++frame)
        updateScroll();
    return true;
}

void endScene() {
    releaseEnemyImages();
    releaseStageImages();
    releaseMapSheets();
    releaseCommonImages();
    endLibrary();
    disableHeadless();
}

void gameFrameOnBusyScene(benchmark::State& state) {
    const bool pixels = state.range(0) != 0;
    if (!startScene(pixels)) {
        state.SkipWithError("the game folder or the headless platform is not available");
        return;
    }
    for (auto _ : state) {
        game.scene.sceneFrame = advanceFrameCounter(game.scene.sceneFrame);
        clearDrawTarget();
        gameFrame();
        drawMapLayer(1);  // the shadow tiles, which the shadow pass draws in the game
        flipScreen();
    }
    endScene();
}

}  // namespace

BENCHMARK(gameFrameOnBusyScene)->Arg(1)->Arg(0)->ArgName("pixels")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
