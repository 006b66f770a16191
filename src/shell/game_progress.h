// The game in progress: stage, difficulty, play mode, score, stock and weapons.
#pragma once

#include <cstdint>

// The sixteen game values a save slot stores (after difficulty and stage), in file order.
struct GameValues {
    int32_t score = 0;
    int32_t extendCounter = 0;
    int16_t rank = 0;
    int16_t livesStock = 3;
    int16_t bombs = 3;
    int16_t itemCycle = 0;
    int16_t stageClearCount = 0;
    int16_t lifeLostMark = 0;
    int16_t savedWeaponKind[2] = {0, 0};
    int16_t savedWeaponLevel[2] = {0, 0};
    int16_t weaponKind[2] = {0, 0};   // 0 RED, 1 GREEN, 2 BLUE; [0] left pod, [1] right pod
    int16_t weaponLevel[2] = {0, 0};  // 0 = no weapon

    bool operator==(const GameValues&) const = default;
};

struct GameProgress {
    int16_t stage = 0;       // 1..10 stages, 11 the ending; 0 = no game
    int16_t difficulty = 1;  // 0 EASY, 1 NORMAL, 2 HARD, 3 INSANE
    int16_t playMode = 0;    // 0 recorded play, 1 replay, 2 demo, 3 unrecorded play
    uint8_t practiceMode = 0;
    uint8_t continueUsed = 0;
    uint8_t retryStage = 0;
    int16_t lastClearedStage = 0;
    int32_t stageClearCounter = 0;  // frames after the stage end; 100000 = complete
    GameValues values;
    int16_t livesShown = 3;  // the HUD draws livesShown - 1 ship icons
    int16_t smallBonusCount = 0;
    int16_t largeBonusCount = 0;
    GameValues stageStartSnapshot;  // the values the current stage was entered with
};
