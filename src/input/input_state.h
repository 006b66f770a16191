// Input hold counters: frames each key and joypad input has been held, capped at 9999, and the
// six game buttons the game frame reads (driven from the frame byte, see replay.h).
#pragma once

#include <cstdint>

struct InputState {
    int32_t keyHeld[256] = {};
    int32_t padHeld[16] = {};
    int32_t gameButtonHeld[6] = {};  // game LEFT, UP, RIGHT, DOWN, SHOT, BOMB
};
