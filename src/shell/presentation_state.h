// Frame presentation state: frame targets, side-panel fade, FPS measurement and pacing.
#pragma once

#include <cstdint>

struct PresentationState {
    int32_t frameTarget = -1;    // 640 x 480 off-screen picture, one per display pass
    int32_t rotatedTarget = -1;  // 480 x 640 picture for upright screenshots
    uint8_t frameTargetActive = 0;
    int32_t bezelImage = -1;  // side panel picture of the VERTICAL screen mode
    int16_t bezelFade = 0;
    int32_t fpsFrames = 0;
    int32_t fpsLastMs = 0;
    int32_t fpsValue = 0;
    int32_t lastFrameMs = 0;
    int16_t framePeriodMs = 17;
    int16_t frameSkip = 0;  // 0..7; a frame with a non-zero value is not presented
    uint8_t screenshotInputDown = 0;  // SCREEN SHOT was held at the last presented frame
};
