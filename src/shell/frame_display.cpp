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
}  // namespace

int aspectX(int x) {
    const int centre = game.options.largeScreen ? 512 : 320;
    switch (game.options.aspectRatio) {
        case 1:  // 16:10
            return x + (centre - x) / 6;
        case 2:  // 16:9
            return x + (centre - x) / 4;
        default:
            return x;
    }
}

void drawVerticalFrame(int xLeft, int xRight, int height) {
    PresentationState& p = game.present;
    const int xL = aspectX(xLeft);
    const int xR = aspectX(xRight);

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
