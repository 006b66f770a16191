// One game frame of a busy stage-1 scene (every tile layer on screen, both shadow passes and
// 400 live effects) through the headless renderer, drawn for real and with drawing switched
// off: with and without every enemy, part, bullet, missile and shot slot (and effect) in use, and
// with a crowd of real walkers and gunships under a full bullet table and the ship's fire.
// The time of a frame without drawing is the logic's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "busy_bullets.h"
#include "busy_enemies.h"
#include "real_kinds.h"

#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "persist/balance.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "resources/images.h"
#include "shell/frame_steps.h"
#include "shell/game_frame.h"
#include "shell/game_globals.h"
#include "world/draw/shadow_pass.h"
#include "world/effects/effects.h"
#include "world/effects/effects_state.h"
#include "world/map/stage_load.h"
#include "world/math/random.h"
#include "world/math/trig_tables.h"

namespace {

constexpr int kBusyStage = 1;
constexpr int kScrollInFrames = 600;  // past the opening into thick terrain
constexpr int kBusyEffects = 400;
int liveEffectsWanted = kBusyEffects;  // every slot when the tables are full

int liveEffects() {
    int live = 0;
    for (const Effect& e : game.fx.effects)
        live += e.state != 0;
    return live;
}

// Explosions and smoke of every size spread over the screen and the three upper layers,
// topped up each frame as the old ones burn out.
void keepEffectsBusy() {
    for (int missing = liveEffectsWanted - liveEffects(); missing > 0; --missing) {
        const double x = nextRandom() % 600 - 300;
        const double y = nextRandom() % 440 - 380;
        spawnEffect(nextRandom() % 4, x, y, nextRandom() % 1024, 1.0, 1.0, missing % 3,
                    nextRandom() % 1024);
    }
}

bool startScene(bool pixels) {
    if (chdir(KORVANTH_GAME_DIR) != 0) return false;
    enableHeadless(HeadlessConfig{.noPixels = !pixels});
    if (initLibrary() != 0 || setGraphMode(640, 480, 32, 60) != 0) return false;
    setTransparentColor(255, 0, 255);
    buildTrigTables();
    loadBalance();
    loadCommonImages();
    createShadowTargets();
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
    releaseShadowTargets();
    releaseCommonImages();
    endLibrary();
    disableHeadless();
}

// The live records after the last frame, so the figures say what the frame carried.
void countLiveRecords(benchmark::State& state) {
    int live[3] = {};
    for (const Enemy& e : enemies)
        live[0] += e.state != 0;
    for (const EnemyPart& p : enemyParts)
        live[1] += p.state != 0;
    for (const EnemyBullet& b : enemyBullets)
        live[2] += b.state != 0;
    state.counters["enemies"] = live[0];
    state.counters["parts"] = live[1];
    state.counters["bullets"] = live[2];
    state.counters["effects"] = liveEffects();
}

// Runs the benchmark's frames over the busy scene; keepBusy tops up the tables before each.
void benchFrames(benchmark::State& state, bool pixels, void (*keepBusy)()) {
    if (!startScene(pixels)) {
        state.SkipWithError("the game folder or the headless platform is not available");
        return;
    }
    for (auto _ : state) {
        game.scene.sceneFrame = advanceFrameCounter(game.scene.sceneFrame);
        keepEffectsBusy();
        keepBusy();
        clearDrawTarget();
        gameFrame();
        flipScreen();
    }
    countLiveRecords(state);
    endScene();
}

void nothingMore() {}

// Every enemy, part, bullet, missile and shot slot in use: the worst the tables can hold.
void fillEveryTable() {
    keepEnemiesBusy();
    keepBulletsBusy();
    keepMissilesBusy();
    keepShotsBusy();
}

// Real kinds, which spend their frame on their own routines: legs, guns, pods and aim.
void fillWithRealKinds() {
    keepRealKindsBusy();
    keepBulletsBusy();
    keepShotsBusy();
}

void gameFrameOnBusyScene(benchmark::State& state) {
    const bool fullTables = state.range(1) != 0;
    liveEffectsWanted = fullTables ? kEffectSlots : kBusyEffects;
    benchFrames(state, state.range(0) != 0, fullTables ? &fillEveryTable : &nothingMore);
}

void gameFrameWithRealKinds(benchmark::State& state) {
    liveEffectsWanted = kBusyEffects;
    benchFrames(state, state.range(0) != 0, &fillWithRealKinds);
}

}  // namespace

BENCHMARK(gameFrameOnBusyScene)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->ArgNames({"pixels", "full"})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(gameFrameWithRealKinds)->Arg(1)->Arg(0)->ArgName("pixels")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
