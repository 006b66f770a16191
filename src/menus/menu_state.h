// Menu settings that outlive one visit to the title: the practice setup, the difficulty last
// chosen, and the display screen's cursor across a display restart.
#pragma once

#include <cstdint>

struct MenuSettings {
    int16_t practiceStageIndex = 0;  // chosen stage minus 1
    int16_t practiceRank = 0;        // 0..99; the game's rank becomes 10 x this
    int16_t practiceWeaponKind[2] = {0, 0};
    int16_t practiceWeaponLevel[2] = {0, 0};  // 0 shown as DISABLE
    int16_t practiceBombs = 3;
    int16_t lastDifficultyCursor = 1;
    int16_t displayCursorAfterRestart = 0;  // 0 = none
};
