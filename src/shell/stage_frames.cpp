#include "audio/sound.h"
#include "input/buttons.h"
#include "input/input.h"
#include "input/replay.h"
#include "menus/menu_model.h"
#include "menus/menu_text.h"
#include "menus/menus.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/game_frame.h"
#include "shell/game_globals.h"
#include "shell/presentation.h"
#include "shell/rehearsal.h"
#include "shell/scene_loops.h"
#include "shell/screen_shake.h"
#include "stages/ending/staff_roll.h"
#include "world/draw/hud.h"

namespace {

constexpr int16_t kLastPausableStage = 10;
// In the last 8 counts before a stage completes the pause does not open.
constexpr int32_t kPauseRefusedFrom = 99992;
constexpr int32_t kStageComplete = 100000;
constexpr int32_t kStageEndTallyRunning = 1000;
constexpr int16_t kEndingStage = 11;
constexpr int16_t kLastDemoStage = 3;
constexpr int kFastForwardSteps = 8;

enum PauseItem : int16_t { kResume, kRestart, kSave, kLoad, kQuit, kPauseItemCount };

// True when the pause opened on this frame. A press while a chosen pause item waits to act is
// ignored: the item acts as chosen.
bool togglePause(int16_t pauseWait) {
    if (game.play.stage > kLastPausableStage || isPlayback()) return false;
    if (game.scene.paused && pauseWait > 0) return false;
    const Options& o = game.options;
    const bool pressed = keyCounter(o.keyConfig[kKeyButtonPause]) == 1 ||
                         padCounter(o.padConfig[kPadPause]) == 1 || keyCounter(kKeyEscape) == 1;
    if (!pressed) return false;
    if (game.play.stageClearCounter >= kPauseRefusedFrom) {
        game.scene.paused = 0;
        return false;
    }
    game.scene.paused = !game.scene.paused;
    if (game.scene.paused) {
        stopAllEffects();
        game.scene.pauseCursor = 0;
    }
    return game.scene.paused != 0;
}

// Leaving a stage without a menu: SHOT in the demo or the end of its record, BOMB in any
// playback, the RESET key, or a frame that could not be presented (window closed, display
// restart). On game frames RESET counts while held; on pause frames only a fresh press, so a
// RESET held over from a dialog opened from the pause never throws the game away.
void checkLeave(bool presented, bool pauseFrame) {
    const int32_t reset = keyCounter(game.options.keyConfig[kKeyButtonReset]);
    const bool demo = game.play.playMode == 2;
    const bool leave =
        (demo && (isButtonDown(true) || game.replay.replayFrame >= game.replay.recordEnd)) ||
        (isPlayback() && isButtonDown(false)) || (pauseFrame ? reset == 1 : reset != 0);
    if (!leave && presented) return;
    game.scene.stageLoopEnd = 1;
    game.play.stage = 0;
    if (!presented) game.scene.keepRunning = 0;
}

void completeStage() {
    GameProgress& play = game.play;
    play.values.stageClearCount += 1;
    play.lastClearedStage = play.stage;
    play.smallBonusCount = 0;
    play.largeBonusCount = 0;
    game.scene.stageLoopEnd = 1;
    play.stage += 1;
    if (play.stage > kEndingStage || play.practiceMode == 1 ||
        (play.playMode == 2 && play.stage > kLastDemoStage)) {
        play.stage = 0;
        game.scene.endReason = 2;
    } else {
        game.scene.sceneFrame = 0;
    }
}

// Holding SHOT in a replay presents only every eighth frame.
void updateFastForward() {
    PresentationState& present = game.present;
    if (game.play.playMode == 1 && isButtonDown(true)) {
        game.scene.fastForward = 1;
        present.frameSkip = static_cast<int16_t>((present.frameSkip + 1) % kFastForwardSteps);
    } else {
        game.scene.fastForward = 0;
        present.frameSkip = 0;
    }
}

// A game frame up to its presentation: the buttons, every table, the HUD and the sounds.
void playGameFrame(int16_t pauseWait) {
    takeGameFrameButtons();
    game.scene.sceneFrame = advanceFrameCounter(game.scene.sceneFrame);
    updateFastForward();
    setDrawArea(0, 0, 640, 480);
    updateScreenShake();
    gameFrame();
    drawShakeBorders();
    drawHud(pauseWait);
    // The roll moves on game frames only, drawn or not: never on the still pictures.
    stepStaffRoll();
    updateSounds();
}

// What follows the presentation: the record moves on, and the stage-end tally counts.
void finishGameFrame() {
    advanceReplayFrame();
    if (game.map.stageEndCounter >= kStageEndTallyRunning && game.ship.deathTimer == 0) {
        game.play.stageClearCounter += 1;
    }
}

void runGameFrame(int16_t pauseWait) {
    playGameFrame(pauseWait);
    drawWriteReport();
    const bool presented = presentFrame();
    finishGameFrame();
    checkLeave(presented, false);
    // A stage left on this frame is not also completed, or leaving would start the next one.
    if (game.play.stage >= 1 && game.play.stageClearCounter >= kStageComplete) completeStage();
}

void restartStage() {
    game.scene.paused = 0;
    game.scene.stageLoopEnd = 1;
    game.scene.endReason = 3;
}

// The chosen item acts; false when a dialog ended the program.
bool actOnPauseItem() {
    switch (game.scene.pauseCursor) {
        case kResume:
            game.scene.paused = 0;
            break;
        case kRestart:
            restartStage();
            break;
        case kSave:
            // A practice stage is no game to come back to.
            if (game.play.practiceMode) {
                requestEffect(kCancelEffect);
            } else {
                game.scene.keepRunning = pauseSaveDialog();
            }
            break;
        case kLoad: {
            bool cancelled = true;
            game.scene.keepRunning = pauseLoadDialog(cancelled);
            if (game.scene.keepRunning && !cancelled) restartStage();
            break;
        }
        case kQuit:
            game.scene.paused = 0;
            game.scene.stageLoopEnd = 1;
            game.scene.endReason = 0;
            game.play.stage = 0;
            break;
    }
    return game.scene.keepRunning != 0;
}

void runPauseFrame(int16_t& pauseWait) {
    if (pauseWait == 0) {
        game.scene.pauseCursor = menuCursor(game.scene.pauseCursor, 0, kPauseItemCount);
        if (confirmPressed()) startConfirm(pauseWait);
    } else if (confirmCountActs(pauseWait) && !actOnPauseItem()) {
        return;
    }
    game.scene.fastForward = 0;
    game.present.frameSkip = 0;
    drawWorld(pauseWait);
    drawWriteReport();
    updateSounds();
    checkLeave(presentFrame(), true);
}

}  // namespace

bool rehearseGameFrame() {
    headlessSetRehearsing(true);
    finishGameFrame();
    const bool goesOn = game.play.stageClearCounter < kStageComplete &&
                        game.scene.stageLoopEnd == 0 && game.scene.endReason == 0;
    if (goesOn) {
        readInput(true, true);
        playGameFrame(0);
    }
    headlessSetRehearsing(false);
    return goesOn;
}

void runStageFrames() {
    int16_t pauseWait = 0;
    for (;;) {
        readInput(true, true);
        // A choice confirmed before the pause was closed does not carry over into the next.
        if (togglePause(pauseWait)) pauseWait = 0;
        if (game.scene.paused) {
            runPauseFrame(pauseWait);
        } else {
            runGameFrame(pauseWait);
        }
        if (game.scene.keepRunning == 0) {
            game.play.stage = 0;
            return;
        }
        if (game.scene.stageLoopEnd) return;
    }
}
