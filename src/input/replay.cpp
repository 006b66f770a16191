/*
 * Turns the joypad hold counters into one byte per game frame and turns that byte back into the
 * game button counters. bitInput links each frame bit to a pad input, and currentFrameByte and
 * padBitsForFrameByte read that link in opposite directions. takeGameFrameButtons reads or records
 * the byte at replayFrame, and advanceReplayFrame then moves on. startReplayRecording resets the
 * shared game.replay state before a recording.
 */
#include "input/replay.h"

#include <algorithm>
#include <iterator>

#include "input/buttons.h"
#include "input/input.h"
#include "shell/game_globals.h"

namespace {

// The joypad input behind each bit of the frame byte.
int bitInput(int bit) {
    if (bit < 4) return directionSlot(bit);
    return game.options.padConfig[bit == kGameShot ? kPadShot : kPadBomb];
}

// Byte 0 holds the difficulty, so frames start at 1. A frame at the buffer end reads as no
// buttons.
bool frameInBuffer() {
    return game.replay.replayFrame >= 1 && game.replay.replayFrame < kReplayBufferSize;
}

}  // namespace

uint8_t currentFrameByte() {
    uint8_t byte = 0;
    for (int bit = 0; bit < kGameButtonCount; ++bit) {
        // padCounter gives -1 for an unmapped input, so that bit stays clear.
        if (padCounter(bitInput(bit)) > 0) byte |= static_cast<uint8_t>(1u << bit);
    }
    return byte;
}

uint32_t padBitsForFrameByte(uint8_t byte) {
    uint32_t bits = 0;
    for (int bit = 0; bit < kGameButtonCount; ++bit) {
        const int input = bitInput(bit);
        // The range test keeps the shift below 32.
        if ((byte >> bit) & 1u && input >= 0 && input < kPadInputCount) bits |= 1u << input;
    }
    return bits;
}

void takeGameFrameButtons() {
    ReplayState& replay = game.replay;
    uint8_t byte = 0;
    if (isPlayback()) {
        if (frameInBuffer()) byte = replay.replayBuffer[replay.replayFrame];
    } else {
        byte = currentFrameByte();
        // Only playMode 0 stores the byte; other live modes just use it.
        if (game.play.playMode == 0 && frameInBuffer())
            replay.replayBuffer[replay.replayFrame] = byte;
    }
    for (int bit = 0; bit < kGameButtonCount; ++bit) {
        int32_t& counter = game.input.gameButtonHeld[bit];
        // A bit set for three frames counts 1, 2, 3, and a clear bit returns it to 0.
        counter = (byte >> bit) & 1u ? std::min(counter + 1, kHeldCap) : 0;
    }
}

int32_t gameButtonCounter(int button) {
    if (button < 0 || button >= kGameButtonCount) return 0;
    return game.input.gameButtonHeld[button];
}

void advanceReplayFrame() {
    if (game.replay.replayFrame < kReplayBufferSize) ++game.replay.replayFrame;
}

void startReplayRecording() {
    std::fill(std::begin(game.replay.replayBuffer), std::end(game.replay.replayBuffer), 0);
    game.replay.replayBuffer[0] = static_cast<uint8_t>(game.play.difficulty);
    game.replay.replayFrame = 1;
    game.replay.recordEnd = kReplayBufferSize;
}
