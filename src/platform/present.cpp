// flipScreen: the W x H back buffer goes to the screen, letterboxed; in headless mode the
// virtual clock moves on and the frame hook sees the presented picture.
#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {

void showBackBuffer() {
    // The output size is asked while the window is the render target (SDL reports the size
    // of the current target).
    SDL_SetRenderTarget(platform.renderer, nullptr);
    const ScreenRect picture = pictureOnOutput();
    const SDL_Rect screen = {picture.x, picture.y, picture.w, picture.h};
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
        headless.clockMs += uint32_t(headless.config.framePeriodMs);
        const int frameIndex = headless.framesPresented++;
        if (headless.hook != nullptr) headless.hook(frameIndex, headless.hookUser);
    }
    return 0;
}
