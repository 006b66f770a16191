#include "audio/sound.h"
#include "input/input.h"
#include "menus/menus.h"
#include "persist/save_slots.h"
#include "platform/platform.h"
#include "resources/images.h"
#include "shell/game_globals.h"
#include "shell/resets.h"
#include "shell/scene_loops.h"
#include "world/map/stage_load.h"

namespace {

constexpr int16_t kLastPlayableStage = 10;

// Slot 0 keeps the game between a cleared stage and the next, so it can be taken up again.
void writeAutomaticSave() {
    const GameProgress& play = game.play;
    if (!isPlayback() && play.lastClearedStage >= 1 && play.retryStage == 0 &&
        play.practiceMode == 0 && play.stage <= kLastPlayableStage) {
        writeSaveSlot(0);
    }
}

// A restart is recorded afresh only when it starts like a new game: the first stage, from the
// new-game values, neither a practice nor a continued game.
bool restartsLikeANewGame() {
    const GameProgress& play = game.play;
    return play.practiceMode == 0 && play.continueUsed == 0 && play.stage == 1 &&
           play.values == GameValues{};
}

// How the frames of a stage ended decides what comes next: the game-over or game-end screen,
// a restart of a stage, the next stage, or the title.
void endStageEntry(int16_t stageAtEntry, int16_t difficultyAtEntry) {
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
        // The same stage at the same difficulty keeps its images and sounds.
        if (scene.keepRunning == 1 && play.stage >= 1) {
            play.retryStage = play.stage == stageAtEntry && play.difficulty == difficultyAtEntry;
        }
        scene.endReason = 0;
        scene.sceneFrame = 0;
        newGameReset();
        // RESTART and a LOAD from the pause resume with the stage-start values (a loaded slot
        // put its own there); CONTINUE starts from the new-game values.
        if (play.continueUsed == 0) play.values = play.stageStartSnapshot;
        play.playMode = restartsLikeANewGame() ? 0 : 3;
    }
}

}  // namespace

void runStageLoop() {
    SceneControl& scene = game.scene;
    do {
        scene.stageLoopEnd = 0;
        writeAutomaticSave();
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
        const int16_t difficultyAtEntry = game.play.difficulty;

        scene.activeScene = kSceneStage;
        runStageFrames();

        releaseResultImage();
        scene.fastForward = 0;
        game.present.frameSkip = 0;
        scene.paused = 0;
        game.present.framePeriodMs = 17;
        setDrawArea(0, 0, 640, 480);
        endStageEntry(stageAtEntry, difficultyAtEntry);
        // A restart of the same stage keeps its images and sounds.
        if (game.play.retryStage == 0) {
            stopMusic();
            releaseStageImages();
            releaseStageSounds();
        }
    } while (game.play.stage >= 1);
}
