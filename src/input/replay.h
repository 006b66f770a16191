// The one-byte-per-game-frame input record: building, writing and playing back frame bytes.
#pragma once

#include <cstdint>

// Bits 0..3 game LEFT, UP, RIGHT, DOWN (through directionSlot, so the byte does not depend on
// the CONTROL MODE), bit 4 SHOT, bit 5 BOMB; bits 6 and 7 stay 0.
uint8_t currentFrameByte();

// Writes the byte of replayFrame. Once replayFrame has reached the end of the buffer nothing
// more is written.
void recordReplayFrame();

// Rebuilds the six logical buttons' hold counters from the byte of replayFrame; past the end
// of the buffer every button reads as released.
void playBackReplayFrame();

// After each game frame: the next byte, stopping at the end of the buffer.
void advanceReplayFrame();

// A recorded game from stage 1: empty buffer, the difficulty in byte 0, frame 1 next.
void startReplayRecording();
