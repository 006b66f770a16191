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
    return game.options.padConfig[bit == 4 ? kPadShot : kPadBomb];
}

constexpr int kFrameBits = 6;

bool frameInBuffer() {
    return game.replay.replayFrame >= 1 && game.replay.replayFrame < kReplayBufferSize;
}

}  // namespace

uint8_t currentFrameByte() {
    uint8_t byte = 0;
    for (int bit = 0; bit < kFrameBits; ++bit) {
        if (padCounter(bitInput(bit)) > 0) byte |= static_cast<uint8_t>(1u << bit);
    }
    return byte;
}

void recordReplayFrame() {
    if (frameInBuffer()) game.replay.replayBuffer[game.replay.replayFrame] = currentFrameByte();
}

void playBackReplayFrame() {
    const uint8_t byte = frameInBuffer() ? game.replay.replayBuffer[game.replay.replayFrame] : 0;
    for (int bit = 0; bit < kFrameBits; ++bit) {
        const int input = bitInput(bit);
        if (input < 0 || input >= kPadInputCount) continue;
        int32_t& counter = game.input.padHeld[input];
        counter = (byte >> bit) & 1u ? std::min(counter + 1, kHeldCap) : 0;
    }
}

void advanceReplayFrame() {
    if (game.replay.replayFrame < kReplayBufferSize) ++game.replay.replayFrame;
}

void startReplayRecording() {
    std::fill(std::begin(game.replay.replayBuffer), std::end(game.replay.replayBuffer), 0);
    game.replay.replayBuffer[0] = static_cast<uint8_t>(game.play.difficulty);
    game.replay.replayFrame = 1;
}
