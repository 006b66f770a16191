// Blend mode, brightness and filter: the state every later draw call applies.
#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {

// The SDL blend mode and the alpha modulation that belong together for one draw.
struct BlendSetting {
    SDL_BlendMode mode;
    uint8_t alpha;
};

// Opaque drawing still skips an image's clear pixels when asked to draw it transparent.
BlendSetting currentBlend(int transparent) {
    // Alpha and additive modes use blendParam as the alpha (0 to 255); any other mode draws at
    // full alpha, blending only when the caller wants clear pixels skipped.
    switch (platform.blendMode) {
        case kBlendAlpha:
            return {SDL_BLENDMODE_BLEND, uint8_t(platform.blendParam)};
        case kBlendAdd:
            return {SDL_BLENDMODE_ADD, uint8_t(platform.blendParam)};
        default:
            return {transparent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE, 255};
    }
}

// Takes the low byte of value and scales it by brightness/255: a channel of 200 at brightness 128
// gives 200 * 128 / 255 = 100.
uint8_t scaleChannel(uint32_t value, uint8_t brightness) {
    return uint8_t((value & 0xFF) * brightness / 255);
}

}  // namespace

// No renderer, headless mode without pixels, or a rehearsal: in any of these the drawing calls
// return before touching SDL.
bool pixelsSkipped() {
    return platform.renderer == nullptr || (headless.enabled && headless.config.noPixels) ||
           rehearsing();
}

bool drawingSkipped() {
    return pixelsSkipped();
}

void prepareTextureForDraw(const TextureEntry& entry, int transparent) {
    SDL_Texture* texture = entry.texture;
    // An image marked opaque never blends, even when it is asked to draw transparent.
    const BlendSetting blend = currentBlend(transparent && !entry.opaque);
    SDL_SetTextureBlendMode(texture, blend.mode);
    SDL_SetTextureAlphaMod(texture, blend.alpha);
    SDL_SetTextureColorMod(texture, platform.brightness[0], platform.brightness[1],
                           platform.brightness[2]);
    SDL_SetTextureScaleMode(texture,
                            platform.bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void prepareBoxColour(uint32_t colour) {
    const BlendSetting blend = currentBlend(0);
    SDL_SetRenderDrawBlendMode(platform.renderer, blend.mode);
    // colour is 0xRRGGBB; each channel is shifted down to its low byte, then dimmed by the
    // matching brightness.
    SDL_SetRenderDrawColor(platform.renderer, scaleChannel(colour >> 16, platform.brightness[0]),
                           scaleChannel(colour >> 8, platform.brightness[1]),
                           scaleChannel(colour, platform.brightness[2]), blend.alpha);
}

int setBlendMode(int mode, int param) {
    if (mode < kBlendOpaque || mode > kBlendAdd) return -1;
    // The mode is checked first, so a bad mode fails even in a rehearsal; a rehearsal leaves the
    // stored state unchanged.
    if (rehearsing()) return 0;
    platform.blendMode = mode;
    platform.blendParam = SDL_clamp(param, 0, 255);
    return 0;
}

int setDrawBrightness(int r, int g, int b) {
    if (rehearsing()) return 0;
    platform.brightness[0] = uint8_t(SDL_clamp(r, 0, 255));
    platform.brightness[1] = uint8_t(SDL_clamp(g, 0, 255));
    platform.brightness[2] = uint8_t(SDL_clamp(b, 0, 255));
    return 0;
}

int setDrawFilter(int bilinear) {
    if (rehearsing()) return 0;
    platform.bilinear = bilinear != 0;
    return 0;
}

uint32_t makeColor(int r, int g, int b) {
    // Each channel is masked to 8 bits, so it never carries into its neighbour: makeColor(300, 0,
    // 0) gives a red of 44.
    return (uint32_t(r & 0xFF) << 16) | (uint32_t(g & 0xFF) << 8) | uint32_t(b & 0xFF);
}
