// flipScreen: the W x H back buffer goes to the screen, letterboxed; in headless mode the
// virtual clock moves on and the frame hook sees the presented picture.
#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {

// The largest rectangle of the back buffer's shape centred in the output; asked while the
// window is the render target (SDL reports the size of the current target).
SDL_Rect letterboxRect() {
    if (headless.enabled) return {0, 0, platform.width, platform.height};
    int outW = platform.width;
    int outH = platform.height;
    SDL_GetRendererOutputSize(platform.renderer, &outW, &outH);
    int w = outW;
    int h = outW * platform.height / platform.width;
    if (h > outH) {
        h = outH;
        w = outH * platform.width / platform.height;
    }
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

void showBackBuffer() {
    SDL_SetRenderTarget(platform.renderer, nullptr);
    const SDL_Rect screen = letterboxRect();
    const bool exactSize = screen.w == platform.width && screen.h == platform.height;
    SDL_RenderSetClipRect(platform.renderer, nullptr);
    SDL_SetRenderDrawColor(platform.renderer, 0, 0, 0, 255);
    SDL_RenderClear(platform.renderer);
    SDL_SetTextureBlendMode(platform.backBuffer, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(platform.backBuffer, 255, 255, 255);
    SDL_SetTextureAlphaMod(platform.backBuffer, 255);
    SDL_SetTextureScaleMode(platform.backBuffer,
                            exactSize ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(platform.renderer, platform.backBuffer, nullptr, &screen);
    SDL_RenderPresent(platform.renderer);
    rebindDrawTarget();
}

}  // namespace

int flipScreen() {
    if (!platform.initialised) return -1;
    if (!pixelsSkipped()) showBackBuffer();
    if (headless.enabled) {
        headless.clockMs += headless.config.framePeriodMs;
        const int frameIndex = headless.framesPresented++;
        if (headless.hook != nullptr) headless.hook(frameIndex, headless.hookUser);
    }
    return 0;
}
