// The shadow passes' off-screen silhouette image, made at each display pass start.
#pragma once

#include <cstdint>

struct ShadowState {
    int32_t shadowImage = -1;  // 640 x 480
};
