// The staff text of the ending and where its roll stands: plain data kept with the game state,
// so a replay rolls the same lines at the same frames.
#pragma once

#include <cstdint>

constexpr int kStaffLines = 64;
constexpr int kStaffLineBytes = 64;         // 63 characters and the terminating zero
constexpr int16_t kStaffRollWaiting = -10;  // the position while the roll may not start yet

struct StaffRoll {
    char staffLines[kStaffLines][kStaffLineBytes] = {};
    int16_t staffLineCount = 0;  // lines read; 0 again once the last line has passed
    int16_t staffRollPosition = kStaffRollWaiting;  // pixels the roll has moved
};
