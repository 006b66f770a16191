// How long the program takes to get going: a display pass's loading (common images and sounds,
// everything before the first frame can be drawn) and a stage's (map, backdrop, chip sheets,
// enemy and stage images, stage sounds and music), each with its pictures made into textures of
// the headless renderer.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "audio/sound.h"
#include "persist/balance.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "resources/images.h"
#include "shell/game_globals.h"
#include "world/map/stage_load.h"
#include "world/math/trig_tables.h"

namespace {

bool openLibrary() {
    if (chdir(KORVANTH_GAME_DIR) != 0) return false;
    enableHeadless(HeadlessConfig{});
    if (initLibrary() != 0 || setGraphMode(640, 480, 32, 60) != 0) return false;
    setTransparentColor(255, 0, 255);
    return true;
}

void closeLibrary() {
    endLibrary();
    disableHeadless();
}

void displayPassLoad(benchmark::State& state) {
    if (!openLibrary()) return state.SkipWithError("the game folder is not available");
    for (auto _ : state) {
        buildTrigTables();
        loadBalance();
        loadSounds();
        loadCommonImages();
        state.PauseTiming();
        releaseCommonImages();
        releaseSounds();
        state.ResumeTiming();
    }
    closeLibrary();
}

void stageLoad(benchmark::State& state) {
    if (!openLibrary()) return state.SkipWithError("the game folder is not available");
    loadSounds();
    loadCommonImages();
    game.play.stage = static_cast<int16_t>(state.range(0));
    for (auto _ : state) {
        if (!loadStage()) return state.SkipWithError("the stage map is missing");
        state.PauseTiming();
        stopMusic();
        releaseEnemyImages();
        releaseStageImages();
        releaseStageSounds();
        releaseMapSheets();
        state.ResumeTiming();
    }
    releaseCommonImages();
    releaseSounds();
    closeLibrary();
}

}  // namespace

BENCHMARK(displayPassLoad)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(stageLoad)->Arg(1)->ArgName("stage")->Unit(benchmark::kMillisecond)->Iterations(5);
