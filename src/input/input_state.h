// Input hold counters: frames each key and joypad input has been held, capped at 9999.
#pragma once

#include <cstdint>

struct InputState {
    int32_t keyHeld[256] = {};
    int32_t padHeld[16] = {};
};
