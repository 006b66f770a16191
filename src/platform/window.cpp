// The window: opening it windowed or full screen, keeping a window inside the desktop's usable
// area, confirming that full screen was granted (else falling back to a window), and the size
// of the output the back buffer is shown on.
#include <SDL_syswm.h>

#include <cstdio>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/window_geometry.h"

namespace {

// Headless full screen covers a desktop of its own only when the test or tool gave one.
bool coversDesktop() {
    if (!headless.enabled) return platform.fullScreen;
    return platform.fullScreen && headless.config.desktopWidth > 0 &&
           headless.config.desktopHeight > 0;
}

// The size SDL assumes for the window: the desktop's in full screen.
void assumedWindowSize(int* w, int* h) {
    if (!headless.enabled) {
        SDL_GetWindowSize(platform.window, w, h);
    } else if (coversDesktop()) {
        *w = headless.config.desktopWidth;
        *h = headless.config.desktopHeight;
    } else {
        *w = platform.width;
        *h = platform.height;
    }
}

// The size the window really has. SDL takes a full-screen request as done the moment it is
// made; under X the server knows better (without a window manager nobody resizes the window).
void realWindowSize(int* w, int* h) {
    assumedWindowSize(w, h);
    if (headless.enabled) {
        if (headless.config.refuseFullScreen) {
            *w = platform.width;
            *h = platform.height;
        }
        return;
    }
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(platform.window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
        *w = attributes.width;
        *h = attributes.height;
    }
#endif
}

// Keeps a window (of the screen mode's size) inside the usable area of its display, frame
// included; acts only when the area or the frame changed since the last look, so a window
// manager that insists on its own size is not fought every frame.
void keepWindowInsideDesktop() {
    if (headless.enabled || platform.fullScreen) return;
    const int display = SDL_GetWindowDisplayIndex(platform.window);
    SDL_Rect usable;
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    WindowBorders borders = {};
    if (SDL_GetWindowBordersSize(platform.window, &borders.top, &borders.left, &borders.bottom,
                                 &borders.right) != 0) {
        borders = {};
    }
    const ScreenRect area = {usable.x, usable.y, usable.w, usable.h};
    const WindowPlacement seen = {area, borders, platform.width, platform.height};
    if (platform.placed && platform.placedFor == seen) return;
    const bool firstPlacement = !platform.placed;
    platform.placed = true;
    platform.placedFor = seen;
    const ScreenRect inside = placeWindow(area, borders, platform.width, platform.height);
    int w = 0, h = 0;
    SDL_GetWindowSize(platform.window, &w, &h);
    if (!firstPlacement && w == inside.w && h == inside.h) return;
    SDL_SetWindowSize(platform.window, inside.w, inside.h);
    SDL_SetWindowPosition(platform.window, inside.x, inside.y);
}

void showAsWindow() {
    platform.fullScreen = false;
    platform.fullScreenUnconfirmed = false;
    platform.placed = false;
    if (platform.window == nullptr) return;
    SDL_SetWindowFullscreen(platform.window, 0);
    SDL_ShowCursor(SDL_ENABLE);
    keepWindowInsideDesktop();
}

void showFullScreen() {
    platform.fullScreen = true;
    platform.fullScreenUnconfirmed = true;
    platform.fullScreenAskedMs = uint32_t(getMilliseconds());
    if (platform.window == nullptr) return;
    SDL_SetWindowFullscreen(platform.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(SDL_DISABLE);
}

// Until the real window size agrees with the assumed one, full screen is only asked for; a
// refusal falls back to a window of the screen mode's size rather than drawing for a desktop
// the player cannot see.
void confirmFullScreen() {
    int assumedW = 0, assumedH = 0, realW = 0, realH = 0;
    assumedWindowSize(&assumedW, &assumedH);
    realWindowSize(&realW, &realH);
    const int32_t waited = int32_t(uint32_t(getMilliseconds()) - platform.fullScreenAskedMs);
    switch (judgeFullScreen(assumedW, assumedH, realW, realH, waited)) {
        case FullScreenVerdict::kGranted:
            platform.fullScreenUnconfirmed = false;
            break;
        case FullScreenVerdict::kWaiting:
            break;
        case FullScreenVerdict::kRefused:
            std::fprintf(stderr, "korvanth: full screen was not granted; playing in a window\n");
            showAsWindow();
            break;
    }
}

}  // namespace

bool openWindow() {
    const uint32_t flags = platform.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    platform.window =
        SDL_CreateWindow(platform.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         platform.width, platform.height, flags);
    if (platform.window == nullptr) return false;
    applyWindowMode();
    return true;
}

void applyWindowMode() {
    if (platform.windowed) {
        showAsWindow();
    } else {
        showFullScreen();
    }
}

void serviceWindow(bool windowEvents) {
    if (platform.fullScreenUnconfirmed) confirmFullScreen();
    if (windowEvents) keepWindowInsideDesktop();
}

void outputSize(int* w, int* h) {
    *w = platform.width;
    *h = platform.height;
    if (headless.enabled) {
        assumedWindowSize(w, h);
    } else {
        SDL_GetRendererOutputSize(platform.renderer, w, h);
    }
}

ScreenRect pictureOnOutput() {
    int outW = 0, outH = 0;
    outputSize(&outW, &outH);
    // A window shows the back buffer in its own proportions. Desktop full screen uses the
    // proportions the game asked for: a wide one stretches the picture across a wide monitor
    // just as the monitor would stretch a 4:3 screen mode, which the aspect setting expects.
    if (coversDesktop()) return fitShape(outW, outH, platform.aspectW, platform.aspectH);
    return fitShape(outW, outH, platform.width, platform.height);
}
