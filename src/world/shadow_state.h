// The shadow passes' state: the stage's shadow opacity and the off-screen silhouette image.
#pragma once

#include <cstdint>

struct ShadowState {
    // Opacity of the second pass; the stage's chip set gives its start value and it eases
    // toward 128 over ground and toward 0 over open sky.
    int16_t stageShadowAlpha = 0;
    int32_t shadowImage = -1;  // 640 x 480, made at each display pass start
};
