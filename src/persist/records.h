// Records kept across games: high score and highest stage reached per difficulty.
#pragma once

#include <cstdint>

struct KeptRecords {
    int32_t hiScore[4] = {0, 0, 0, 0};
    int16_t highestStage[4] = {0, 0, 0, 0};
};
