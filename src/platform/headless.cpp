// Headless mode: the switch, input supplied by the caller, the virtual clock, the frame hook and
// the presented picture.
#include <SDL_image.h>

#include <cstring>

#include "platform/headless.h"
#include "platform/platform_internal.h"

// The single copy of all headless state, shared with the rest of the platform code.
HeadlessMode headless;

void enableHeadless(const HeadlessConfig& config) {
    // Every headless field is reset to its default before the config is stored, so nothing carries
    // over from an earlier run.
    headless = HeadlessMode{};
    headless.enabled = true;
    headless.config = config;
}

void disableHeadless() {
    headless = HeadlessMode{};
}

bool isHeadless() {
    return headless.enabled;
}

void headlessSetKey(int keyCode, bool down) {
    // Key codes outside 0 to 255 are ignored.
    if (keyCode >= 0 && keyCode < 256) headless.keys[keyCode] = down ? 1 : 0;
}

void headlessReleaseAllKeys() {
    std::memset(headless.keys, 0, sizeof(headless.keys));
}

void headlessSetJoypadBits(uint32_t bits) {
    headless.padBits = bits;
}

void headlessCloseWindow() {
    headless.closeRequested = true;
}

void headlessSetRehearsing(bool rehearsing) {
    // Rehearsal can be on only in headless mode, so windowed play never skips drawing because of
    // it.
    headless.rehearsing = headless.enabled && rehearsing;
}

void headlessSetFrameHook(HeadlessFrameHook hook, void* user) {
    headless.hook = hook;
    headless.hookUser = user;
}

int32_t headlessClockMs() {
    return int32_t(headless.clockMs);
}

void headlessAdvanceClock(int ms) {
    // The virtual clock is an unsigned 32-bit count and wraps on overflow.
    headless.clockMs += uint32_t(ms);
}

uint32_t headlessPresentedPixel(int x, int y) {
    const SDL_Surface* screen = platform.headlessScreen;
    // Coordinates outside the presented size read as 0; inside it, the pixel comes from the screen
    // surface's top-left area with its top byte dropped.
    if (screen == nullptr || x < 0 || y < 0 || x >= headlessPresentedWidth() ||
        y >= headlessPresentedHeight()) {
        return 0;
    }
    const auto* row = static_cast<const uint8_t*>(screen->pixels) + y * screen->pitch;
    // Rows are pitch bytes apart, which can be more than the width times 4.
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

int headlessPresentedWidth() {
    int w = 0, h = 0;
    outputSize(&w, &h);
    return w;
}

int headlessPresentedHeight() {
    int w = 0, h = 0;
    outputSize(&w, &h);
    return h;
}

bool headlessSavePresentedPng(const char* path) {
    SDL_Surface* screen = platform.headlessScreen;
    if (screen == nullptr || path == nullptr) return false;
    // The screen surface is as large as the largest mode or desktop; the picture is its top-left.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
        screen->pixels, headlessPresentedWidth(), headlessPresentedHeight(), 32, screen->pitch,
        SDL_PIXELFORMAT_RGB888);
    if (picture == nullptr) return false;
    const bool saved = IMG_SavePNG(picture, path) == 0;
    SDL_FreeSurface(picture);
    return saved;
}

int headlessFramesPresented() {
    return headless.framesPresented;
}
