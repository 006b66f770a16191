/*
 * Runs the stage end on map.stageEndCounter once per scroll step. A request (1) releases the loop
 * the view is in and, if there is a stop marker, sets the approach speed until the screen's right
 * edge reaches the marker. The counter then climbs from 3, hands the ship to the auto-pilot and
 * clear jingle at 340, and jumps to 1000 at 400. After that the stage is marked complete once the
 * result tally has reached 500 and the ship sits at (-160, 0).
 */
#include "world/map/stage_end.h"

#include "audio/sound.h"
#include "resources/images.h"
#include "shell/game_globals.h"
#include "shell/scene_loops.h"

namespace {

constexpr int32_t kEndRequested = 1;
constexpr int32_t kEndCounting = 3;
constexpr int32_t kAutoPilotFrame = 340;
constexpr int32_t kCountingEnds = 400;
constexpr int32_t kStageFinished = 1000;
constexpr int32_t kTallyDone = 500;
constexpr int32_t kStageComplete = 100000;
constexpr double kStopApproachSpeed = -2.4000000953674316;
constexpr int16_t kAutoPilot = 1;
constexpr int kClearJingleTrack = 3;
constexpr double kParkedX = -160.0;

void startAutoPilot() {
    game.ship.controlMode = kAutoPilot;
    stopAllEffects();
    resetMusicFade();
    stopMusic();
    playMusic(kClearJingleTrack);
    loadResultImage();
}

}  // namespace

void updateStageEnd() {
    MapState& map = game.map;
    int32_t& counter = map.stageEndCounter;
    if (counter == kEndRequested) {
        // A stage must be able to end: the loop the view is in runs on to the stop marker.
        const int loop = map.currentLoop;
        if (loop >= 0 && loop < kLoopSections && map.loopState[loop] == 0) map.loopState[loop] = 1;
        const bool hasStop = map.stageEndStopX > 0;
        if (hasStop) map.targetScrollSpeed = kStopApproachSpeed;
        // With no stop marker (stageEndStopX not positive), counting starts on the request's first
        // step.
        if (!hasStop || 640.0 - map.scrollX >= map.stageEndStopX) counter = kEndCounting;
    } else if (counter >= kEndCounting && counter < kStageFinished) {
        counter += 1;
        // The tally starts: explosions left on screen burn out silently.
        if (counter == kAutoPilotFrame) game.fx.explosionSoundsOn = 0;
        // Counting from 3, frame 340 comes 337 steps later; the hand-over is skipped when the ship
        // is already on auto-pilot.
        if (counter == kAutoPilotFrame && game.ship.controlMode != kAutoPilot) startAutoPilot();
        if (counter >= kCountingEnds) counter = kStageFinished;
    }
    int32_t& clear = game.play.stageClearCounter;
    // Exact comparison: the ship must sit precisely at (-160, 0).
    const bool parked = game.ship.playerX == kParkedX && game.ship.playerY == 0.0;
    if (counter == kStageFinished && clear >= kTallyDone && clear < kStageComplete && parked)
        clear = kStageComplete;
}
