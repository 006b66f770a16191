// The input record of the current game: one byte of buttons per game frame.
#pragma once

#include <cstdint>

constexpr int32_t kReplayBufferSize = 512000;

struct ReplayState {
    int32_t replayFrame = 1;  // byte 0 holds the difficulty
    uint8_t replayBuffer[kReplayBufferSize] = {};
};
