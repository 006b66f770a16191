// The one-byte-per-game-frame input record, and the six game buttons it drives.
//
// The game reads its buttons (the four game directions, SHOT and BOMB) only from the game
// button counters below, never from the devices' counters: on every game frame the frame byte
// is built (from the devices, or in playback from the record), written to the record when
// recording, and then drives the game buttons. Recording and playback therefore feed the game
// the same way, whatever the viewer's key and pad mapping, pauses or held keys.
#pragma once

#include <cstdint>

// Game buttons, in the bit order of the frame byte.
enum GameButton : int {
    kGameLeft = 0,
    kGameUp = 1,
    kGameRight = 2,
    kGameDown = 3,
    kGameShot = 4,
    kGameBomb = 5,
};
constexpr int kGameButtonCount = 6;

// Bits 0..3 game LEFT, UP, RIGHT, DOWN (through directionSlot, so the byte does not depend on
// the CONTROL MODE), bit 4 SHOT, bit 5 BOMB, from the devices' hold counters; bits 6, 7 are 0.
uint8_t currentFrameByte();

// The joypad bits that make the devices give `byte` under the current key and pad mapping
// and CONTROL MODE: what a player that presses the pad itself (the pilot) sets.
uint32_t padBitsForFrameByte(uint8_t byte);

// Once per game frame, just before the game frame runs: the byte of replayFrame in playback,
// else the devices' byte, stored at replayFrame when recording (never at or past the end of
// the buffer), then the game buttons follow it: a set bit counts up (to 9999), a clear bit
// drops to 0.
void takeGameFrameButtons();

// Frames the game button has been held; 0 for a button outside the six.
int32_t gameButtonCounter(int button);

// After each game frame: the next byte, stopping at the end of the buffer.
void advanceReplayFrame();

// A recorded game from stage 1: empty buffer, the difficulty in byte 0, frame 1 next.
void startReplayRecording();
