// Starting and ending the library, the window and its screen mode, and servicing the window.
#include <SDL_image.h>

#include <cstdio>

#include "platform/platform.h"
#include "platform/platform_internal.h"

// State shared by every platform file: window, renderer, draw state and mode.
PlatformState platform;

namespace {

// The headless screen holds the largest mode (and the desktop of a headless full screen), so a
// later setGraphMode needs no new renderer.
constexpr int kLargestWidth = 1024;
constexpr int kLargestHeight = 768;

// Returns false so callers can write `return ok || fail(...)`. It prints SDL_GetError, so an error
// set by hand must be set before the call.
bool fail(const char* what) {
    std::fprintf(stderr, "korvanth: %s: %s\n", what, SDL_GetError());
    return false;
}

// The surface is at least 1024 x 768 and grows to a larger headless desktop. A 1920 x 1080 desktop
// gives 1920 x 1080; a 0 x 0 desktop gives 1024 x 768.
bool openHeadlessScreen() {
    const int width = SDL_max(kLargestWidth, headless.config.desktopWidth);
    const int height = SDL_max(kLargestHeight, headless.config.desktopHeight);
    platform.headlessScreen =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (platform.headlessScreen == nullptr) return fail("cannot make the headless screen");
    platform.renderer = SDL_CreateSoftwareRenderer(platform.headlessScreen);
    return platform.renderer != nullptr || fail("cannot create a software renderer");
}

// SDL falls back to a window nobody can see when there is no display; the game must not run
// invisibly unless someone chose such a driver on purpose.
bool onInvisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 ||
                                                 SDL_strcmp(driver, "dummy") == 0);
    // A driver named explicitly through SDL_VIDEODRIVER is accepted.
    return invisible && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
}

bool openDisplay() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot open a window");
    if (onInvisibleDriver()) {
        SDL_SetError("no display found");
        return fail("cannot open a window");
    }
    // Pads are welcome but not needed.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) openFirstJoypad();
    if (!openWindow()) return fail("cannot open a window");
    // Rendering into textures is requested because the back buffer is a texture and draw targets
    // are rendered into.
    platform.renderer = SDL_CreateRenderer(platform.window, -1, SDL_RENDERER_TARGETTEXTURE);
    return platform.renderer != nullptr || fail("cannot create a renderer");
}

// Restored on every initLibrary, so a restart after endLibrary begins at 4:3, opaque, full
// brightness, nearest filtering and no colour key.
void resetDrawingState() {
    platform.aspectW = 4;
    platform.aspectH = 3;
    platform.blendMode = kBlendOpaque;
    platform.blendParam = 255;
    platform.brightness[0] = platform.brightness[1] = platform.brightness[2] = 255;
    platform.bilinear = false;
    platform.colourKeyOn = false;
}

// Also runs after a failed start, so every pointer is checked. Handles and the back buffer go
// before the renderer they were made with. The headless surface goes after the software renderer
// that draws into it. `target` is cleared because it may point at a destroyed texture.
void closeEverything() {
    releaseEveryHandle();
    closeAudio();
    closeJoypad();
    if (platform.backBuffer != nullptr) SDL_DestroyTexture(platform.backBuffer);
    if (platform.renderer != nullptr) SDL_DestroyRenderer(platform.renderer);
    if (platform.window != nullptr) SDL_DestroyWindow(platform.window);
    if (platform.headlessScreen != nullptr) SDL_FreeSurface(platform.headlessScreen);
    platform.backBuffer = nullptr;
    platform.renderer = nullptr;
    platform.window = nullptr;
    platform.headlessScreen = nullptr;
    platform.target = nullptr;
    IMG_Quit();
    SDL_Quit();
}

}  // namespace

int setWindowMode(int windowed) {
    platform.windowed = windowed != 0;
    applyWindowMode();
    return 0;
}

int setLogFile(int) {
    return 0;
}

// A second call while initialised does nothing and returns 0. The close flags and the frame count
// start over on every start.
int initLibrary() {
    if (platform.initialised) return 0;
    platform.windowClosed = false;
    headless.closeRequested = false;
    headless.framesPresented = 0;
    resetDrawingState();
    if (headless.enabled) applyWindowMode();
    const bool opened = headless.enabled ? openHeadlessScreen() : openDisplay();
    if (!opened || !createBackBuffer()) {
        // Only the back buffer failure is reported here; the opening functions print their own
        // reason.
        if (opened) fail("cannot create the back buffer");
        closeEverything();
        return -1;
    }
    IMG_Init(IMG_INIT_PNG);
    openAudio();
    platform.initialised = true;
    return 0;
}

// Headless mode stays on after ending.
int endLibrary() {
    if (!platform.initialised) return -1;
    closeEverything();
    platform.initialised = false;
    return 0;
}

int setWindowTitle(const char* text) {
    if (text == nullptr) return -1;
    // The title is truncated to the buffer and kept even without a window.
    std::snprintf(platform.title, sizeof(platform.title), "%s", text);
    if (platform.window != nullptr) SDL_SetWindowTitle(platform.window, platform.title);
    return 0;
}

// Before initialisation the size is only recorded. An unknown size such as 800 x 600 returns -1
// with the mode unchanged. The draw target returns to the back buffer even when the size is the
// same.
int setGraphMode(int width, int height, int, int) {
    const bool known = (width == 640 && height == 480) || (width == 1024 && height == 768);
    if (!known) return -1;
    const int oldWidth = platform.width;
    const int oldHeight = platform.height;
    platform.width = width;
    platform.height = height;
    if (!platform.initialised) return 0;
    if (width != oldWidth || height != oldHeight) {
        // The old back buffer and window stay until the new buffer exists; a mode that cannot
        // be made leaves the old one in force.
        if (!createBackBuffer()) {
            fail("cannot make the back buffer of the new screen mode");
            platform.width = oldWidth;
            platform.height = oldHeight;
            return -1;
        }
        applyWindowMode();
    }
    setDrawTarget(kBackBuffer);
    return 0;
}

int getGraphMode(int* width, int* height) {
    if (width != nullptr) *width = platform.width;
    if (height != nullptr) *height = platform.height;
    return 0;
}

int setFullScreenAspect(int width, int height) {
    if (width <= 0 || height <= 0) return -1;
    platform.aspectW = width;
    platform.aspectH = height;
    return 0;
}

int processMessages() {
    if (!platform.initialised) return -1;
    bool windowEvents = false;
    if (headless.enabled) {
        // The close request is latched in `windowClosed`, which only initLibrary clears, so every
        // later call also returns -1.
        if (headless.closeRequested) platform.windowClosed = true;
    } else {
        SDL_Event event;
        // All pending events are drained on each call. `windowEvents` tells serviceWindow whether
        // the window or the display changed.
        while (SDL_PollEvent(&event)) {
            const bool closeBox =
                event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE;
            if (event.type == SDL_QUIT || closeBox) platform.windowClosed = true;
            windowEvents = windowEvents || event.type == SDL_WINDOWEVENT ||
                           event.type == SDL_DISPLAYEVENT;
            handleJoypadEvent(event);
        }
    }
    serviceWindow(windowEvents);
    return platform.windowClosed ? -1 : 0;
}
