// The screen-shake record: offsets added to every world-to-screen conversion.
#pragma once

#include <cstdint>

struct ShakeState {
    int32_t active = 0;
    int32_t counter = 0;    // frames shaken so far
    int32_t duration = 0;   // frames to shake
    int32_t amplitude = 0;  // 0..8
    int32_t shakeX = 0;
    int32_t shakeY = 0;
};

// Once per game frame before gameFrame: new offsets while a shake runs. The amplitude rises by
// 2 per shaking frame up to 8 and falls by 1 per quiet frame, so a shake soon after another
// starts stronger.
void updateScreenShake();
