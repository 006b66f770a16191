// Scene and loop control: what the program, title/game, stage and per-frame loops decide on.
#pragma once

#include <cstdint>

// The scene loop that runs (the stage loop's pause and ending are told apart by their fields).
enum SceneId : uint8_t {
    kSceneLogo,
    kSceneTitle,
    kSceneLoading,  // the frame shown while the first stage loads
    kSceneStage,
    kSceneGameOver,
    kSceneGameEnd,
};

struct SceneControl {
    uint8_t keepRunning = 1;     // 0 ends every loop and the program
    int16_t displayRestart = 0;  // 0 normal, 1 restart requested, 2 restarted
    int32_t endReason = 0;       // 0 none / quit, 1 game over, 2 all done, 3 restart a stage
    int32_t stageLoopEnd = 0;    // 1 leaves the per-frame loop of a stage
    int32_t sceneFrame = 0;      // frames since the scene started, (n + 1) mod 268435455
    uint8_t paused = 0;
    int16_t pauseCursor = 0;        // RESUME, RESTART, SAVE, LOAD, QUIT
    int16_t fastForward = 0;        // replay fast-forward
    int16_t screenFade = 0;         // black overlay 0..255 over the whole frame
    uint8_t screenshotBlocked = 0;  // a configuration screen listens for keys
    uint8_t dataResetNotice = 0;    // the title menu still has to show the data-reset notice
    int16_t configReturn = 0;       // configuration screen reopened after a display restart
    uint8_t stageLoadFailed = 0;    // a stage map was missing or damaged: the program ends
    uint8_t activeScene = kSceneLogo;
};

// Every per-object and per-scene frame counter advances this way.
constexpr int32_t kFrameCounterModulus = 268435455;
constexpr int32_t advanceFrameCounter(int32_t counter) {
    return (counter + 1) % kFrameCounterModulus;
}
