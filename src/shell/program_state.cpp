/*
 * Puts the game state back to its start values at the start of each display pass, which calls it
 * before the mode is set and any image or target is made. The practice setup, score, stage,
 * high-score table, hold counters, sound handles and the scene and presentation fields are all
 * reset.
 */
#include <algorithm>
#include <iterator>

#include "input/input.h"
#include "shell/game_globals.h"
#include "shell/scene_loops.h"
#include "world/math/trig_tables.h"

void initProgramState() {
    buildTrigTables();
    game.play.difficulty = 1;
    // The practice setup starts afresh with each display pass; the display cursor survives it.
    const int16_t displayCursor = game.menu.displayCursorAfterRestart;
    game.menu = MenuSettings{};
    game.menu.displayCursorAfterRestart = displayCursor;
    game.play.values.score = 0;
    game.play.values.extendCounter = 0;
    game.play.stage = 0;
    game.play.stageClearCounter = 0;
    std::fill(std::begin(game.records.hiScore), std::end(game.records.hiScore), 0);
    clearHoldCounters();
    std::fill(std::begin(game.sound.soundHandles), std::end(game.sound.soundHandles), 0);
    game.sound.currentTrack = -1;
    game.ship.deathTimer = 0;

    SceneControl& scene = game.scene;
    scene.sceneFrame = 0;
    scene.paused = 0;
    scene.pauseCursor = 0;
    scene.fastForward = 0;

    PresentationState& present = game.present;
    present.frameSkip = 0;
    present.fpsFrames = 0;
    present.fpsLastMs = 0;
    present.fpsValue = 0;
    // -1 marks a target that does not exist; runDisplayPass makes both after this and sets them
    // back to -1 once released.
    present.frameTarget = -1;
    present.rotatedTarget = -1;
    present.frameTargetActive = 0;
    present.framePeriodMs = 17;
}
