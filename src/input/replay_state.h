// The input record of the current game: one byte of buttons per game frame.
#pragma once

#include <cstdint>

constexpr int32_t kReplayBufferSize = 512000;

struct ReplayState {
    int32_t replayFrame = 1;  // byte 0 holds the difficulty
    // Bytes of the record: the whole buffer for a recording; for a record read from a file,
    // what the file held (a demo ends there).
    int32_t recordEnd = kReplayBufferSize;
    uint8_t replayBuffer[kReplayBufferSize] = {};
};
