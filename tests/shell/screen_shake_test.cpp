#include "shell/screen_shake.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "shell/temp_game_folder.h"
#include "world/math/random.h"

namespace {

// The offset of one draw: trunc(r x 2a / 10000 - a) / 2 with r the draw modulo 10000.
int32_t expectedOffset(int32_t draw, int32_t amplitude) {
    const int32_t r = draw % 10000;
    return static_cast<int32_t>(r * 2.0 * amplitude / 10000 - amplitude) / 2;
}

}  // namespace

TEST(ScreenShake, OffsetsFollowTwoDrawsPerFrameAndStopAfterTheDuration) {
    resetGameState();
    game.shake.active = 1;
    game.shake.duration = 4;
    seedRandom(1);
    const int32_t expectedAmplitude[] = {2, 4, 6, 8, 8};
    for (int frame = 0; frame < 4; ++frame) {
        const RandomState before = randomState;
        const int32_t r1 = nextRandom();
        const int32_t r2 = nextRandom();
        randomState = before;
        updateScreenShake();
        EXPECT_EQ(game.shake.amplitude, expectedAmplitude[frame]);
        EXPECT_EQ(game.shake.shakeX, expectedOffset(r1, expectedAmplitude[frame]));
        EXPECT_EQ(game.shake.shakeY, expectedOffset(r2, expectedAmplitude[frame]));
        EXPECT_LE(std::abs(game.shake.shakeX), 4);
    }
    updateScreenShake();  // the fifth frame passes the duration
    EXPECT_EQ(game.shake.active, 0);
    EXPECT_EQ(game.shake.shakeX, 0);
    EXPECT_EQ(game.shake.shakeY, 0);
    EXPECT_EQ(game.shake.amplitude, 8);

    // Quiet frames let the amplitude fall one step at a time, without drawing numbers.
    const RandomState before = randomState;
    for (int frame = 0; frame < 10; ++frame)
        updateScreenShake();
    EXPECT_EQ(game.shake.amplitude, 0);
    EXPECT_EQ(randomState.state, before.state);
}
