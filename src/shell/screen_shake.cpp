/*
 * Moves the screen shake on by one frame: an active shake draws fresh random X and Y offsets
 * within a rising amplitude and counts toward its duration; otherwise the amplitude decays by 1.
 */
#include "shell/screen_shake.h"

#include <algorithm>

#include "shell/game_globals.h"
#include "world/math/random.h"

namespace {

constexpr int32_t kMaxAmplitude = 8;

// An offset of -a..a from one random draw, halved toward zero.
int32_t shakeOffset(int32_t amplitude) {
    const int32_t r = nextRandom() % 10000;
    // With amplitude 8, r = 7500 gives 12 - 8 = 4, halved to 2; r = 0 gives -4.
    return static_cast<int32_t>(r * 2.0 * amplitude / 10000 - amplitude) / 2;
}

}  // namespace

void updateScreenShake() {
    ShakeState& shake = game.shake;
    if (!shake.active) {
        shake.amplitude = std::max(shake.amplitude - 1, 0);
        return;
    }
    shake.amplitude = std::min(shake.amplitude + 2, kMaxAmplitude);
    shake.shakeX = shakeOffset(shake.amplitude);
    shake.shakeY = shakeOffset(shake.amplitude);
    // With duration 3 the offsets show on three frames; the fourth call clears them.
    if (++shake.counter > shake.duration) {
        shake.active = 0;
        shake.shakeX = 0;
        shake.shakeY = 0;
    }
}
