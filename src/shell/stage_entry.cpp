/*
 * Does the game-state side of entering a stage: stage 1 seeds the generator with 1, the highest
 * stage reached may rise, then the snapshot is taken and the retry marks are cleared.
 */
#include "shell/stage_entry.h"

#include "input/replay.h"
#include "shell/game_globals.h"
#include "shell/resets.h"
#include "world/math/random.h"

namespace {

constexpr int16_t kLastPlayableStage = 10;

}  // namespace

void enterStageState() {
    GameProgress& play = game.play;
    if (play.stage == 1) {
        if (play.playMode == 0) startReplayRecording();
        seedRandom(1);
    }
    const bool normalGame = (play.playMode == 0 || play.playMode == 3) && play.practiceMode == 0;
    const int difficulty = play.difficulty;
    // Difficulty is checked to 0..3 before it indexes highestStage.
    if (normalGame && play.stage <= kLastPlayableStage && difficulty >= 0 && difficulty < 4 &&
        play.stage > game.records.highestStage[difficulty]) {
        game.records.highestStage[difficulty] = play.stage;
    }
    stageStartReset();
    // Cleared only after stageStartReset, which reads both marks to decide whether to restore the
    // snapshot.
    play.continueUsed = 0;
    play.retryStage = 0;
}
