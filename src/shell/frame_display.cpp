// The display-mode geometry: aspect narrowing, the upright band with its side panels, and the
// real-coordinate quad used by the world drawing.
#include <cstdint>

#include "shell/game_globals.h"
#include "platform/platform.h"
#include "shell/presentation.h"
#include "world/math/stepping.h"

namespace {
constexpr int16_t kBezelFadeStep = 8;  // the panels fade in over 32 frames
constexpr int16_t kBezelOpaque = 255;
// The panel picture is 320 x 384; two copies stacked cover a 768-high screen.
constexpr int kBezelWidth = 320;
constexpr int kBezelHeight = 384;

// Narrows x toward centre by the aspect setting; divisions truncate toward zero.
int narrowToward(int x, int centre) {
    switch (game.options.aspectRatio) {
        case 1:  // 16:10
            return x + (centre - x) / 6;
        case 2:  // 16:9
            return x + (centre - x) / 4;
        default:
            return x;
    }
}
}  // namespace

void applyFullScreenAspect() {
    // The setting narrows the picture for a monitor that stretches it to these proportions.
    constexpr int kShapes[3][2] = {{4, 3}, {16, 10}, {16, 9}};
    const int16_t setting = game.options.aspectRatio;
    const int shape = setting >= 0 && setting < 3 ? setting : 0;
    setFullScreenAspect(kShapes[shape][0], kShapes[shape][1]);
}

int aspectX(int x) {
    return narrowToward(x, game.options.largeScreen ? 512 : 320);
}

void drawVerticalFrame(int xLeft, int xRight, int height) {
    PresentationState& p = game.present;
    // The band narrows toward its own middle: the screen's centre on the display, and the
    // middle of the upright screenshot, whatever the screen's size.
    const int centre = (xLeft + xRight) / 2;
    const int xL = narrowToward(xLeft, centre);
    const int xR = narrowToward(xRight, centre);

    p.bezelFade = approachShort(kBezelFadeStep, p.bezelFade, kBezelOpaque);
    const bool fading = p.bezelFade < kBezelOpaque;
    if (fading) setBlendMode(kBlendAlpha, p.bezelFade);
    for (int y = 0; y < 2 * kBezelHeight; y += kBezelHeight) {
        drawImage(xL - kBezelWidth, y, p.bezelImage, 1);
        drawImageRotated(xR + kBezelWidth / 2, y + kBezelHeight / 2, 1.0, 0.0, p.bezelImage, 1, 1);
    }
    if (fading) setBlendMode(kBlendOpaque, 0);

    // The picture's top edge runs up the band's left side, so the game stands upright.
    drawImageQuad(xL, height, xL, 0, xR, 0, xR, height, p.frameTarget, 1);
}

void drawImageQuadReal(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, int image) {
    drawImageQuad(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
                  static_cast<int>(y2), static_cast<int>(x3), static_cast<int>(y3),
                  static_cast<int>(x4), static_cast<int>(y4), image, 1);
}
