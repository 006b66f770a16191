// Private state of the platform layer, shared by its own files only.
//
// The window and renderer, the drawing state, the image/sound handle table and the headless
// record.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>

#include "platform/headless.h"
#include "platform/window_geometry.h"

// Handles of images and sounds live in one table; a handle encodes the slot and a generation so
// that a released handle never reaches the slot's next occupant.
constexpr int kMaxHandles = 8192;
constexpr int kMaxSoundOverlap = 8;

enum class HandleKind : uint8_t { kFree, kImage, kSound };

struct HandleEntry {
    HandleKind kind = HandleKind::kFree;
    uint32_t generation = 0;
    // image: a cell of a shared texture
    int32_t textureSlot = -1;
    SDL_Rect cell = {};
    // sound: one chunk played on up to maxOverlap mixer channels at once
    Mix_Chunk* chunk = nullptr;
    int8_t maxOverlap = 0;
    uint8_t nextVoice = 0;
    int16_t voiceChannel[kMaxSoundOverlap] = {};
};

// Textures are shared by the cells of a divided image, so they are counted separately.
struct TextureEntry {
    SDL_Texture* texture = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t users = 0;
    bool drawable = false;  // a render target from makeDrawableImage
    bool opaque = false;    // a target made without alpha: always drawn as solid pixels
};

// What a window was last fitted to: the display's usable area, the frame, the screen mode.
struct WindowPlacement {
    ScreenRect usable;
    WindowBorders borders;
    int width, height;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

struct PlatformState {
    bool initialised = false;
    bool windowClosed = false;
    bool windowed = true;  // as the game asked (setWindowMode)
    bool audioOpen = false;
    int width = 640;
    int height = 480;
    char title[128] = "KORVANTH";

    // The window as it is: full screen only while asked for and not refused.
    bool fullScreen = false;
    bool fullScreenUnconfirmed = false;  // asked for; the window's real size not seen yet
    uint32_t fullScreenAskedMs = 0;
    int aspectW = 4;  // the proportions of the picture in desktop full screen
    int aspectH = 3;
    bool placed = false;
    WindowPlacement placedFor = {};

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* headlessScreen = nullptr;  // what the software renderer presents into
    SDL_Texture* backBuffer = nullptr;      // W x H; flipScreen copies it to the screen

    // drawing state
    int targetHandle = -2;  // kBackBuffer
    SDL_Texture* target = nullptr;
    int targetWidth = 640;
    int targetHeight = 480;
    SDL_Rect drawArea = {0, 0, 640, 480};  // the clip rectangle of the current target
    int blendMode = 0;
    int blendParam = 255;
    uint8_t brightness[3] = {255, 255, 255};
    bool bilinear = false;
    bool colourKeyOn = false;
    uint8_t colourKey[3] = {};
};

struct HeadlessMode {
    bool enabled = false;
    HeadlessConfig config;
    uint32_t clockMs = 0;  // wraps like the real millisecond clock
    uint8_t keys[256] = {};
    uint32_t padBits = 0;
    bool closeRequested = false;
    HeadlessFrameHook hook = nullptr;
    void* hookUser = nullptr;
    int framesPresented = 0;
    bool rehearsing = false;  // headlessSetRehearsing
};

extern PlatformState platform;
extern HeadlessMode headless;
extern HandleEntry handleTable[kMaxHandles];
extern TextureEntry textureTable[kMaxHandles];

// Handle table (handles.cpp)
int allocateHandle(HandleKind kind);  // -1 when the table is full
HandleEntry* findHandle(int handle, HandleKind kind);
void freeHandleEntry(HandleEntry& entry);
void releaseEveryHandle();  // at endLibrary, before the renderer goes
int addTexture(SDL_Texture* texture, int width, int height, bool drawable);  // -1 when full
void dropTextureUser(int textureSlot);

// Drawing helpers shared by the drawing files
bool pixelsSkipped();  // the renderer is missing, headless "no pixels" is on, or a rehearsal
inline bool rehearsing() {
    return headless.rehearsing;
}
void bindDrawTarget(SDL_Texture* texture, int handle, int width, int height);
void rebindDrawTarget();  // after the renderer drew to the screen
void prepareTextureForDraw(const TextureEntry& texture, int transparent);
void prepareBoxColour(uint32_t colour);
bool createBackBuffer();

// The window (window.cpp)
bool openWindow();        // the SDL window in the asked mode; false when none can be made
void applyWindowMode();   // puts the open window in the asked mode
void serviceWindow(bool windowEvents);  // each frame: confirms full screen, keeps a window inside
void outputSize(int* w, int* h);  // of the window (the desktop in full screen)
ScreenRect pictureOnOutput();     // where flipScreen shows the back buffer on the window
// A texture of the renderer, or nullptr (also for sizes a weak headless renderer refuses).
SDL_Texture* makeTexture(int access, int width, int height);

// Sound device (sounds.cpp)
// Enough mixer channels for every effect slot and music track to sound three times at once.
constexpr int kMixerChannels = 48 * 3 + 5 * 3;
void openAudio();
void closeAudio();
void freeSoundEntry(HandleEntry& entry);

// What runs inside the mixer's own thread (sound_hooks.cpp): hand-overs from one sound to the
// next, gain ramps and the recording of the mix. The game thread reaches it only through these.
void installMixerHooks();  // once the device is open
void removeMixerHooks();   // before it closes
// The chunk to start on `channel` the moment its current play of `before` ends by itself; a
// play that is halted or faded out hands over nothing. nullptr cancels.
void setFollowUp(int channel, Mix_Chunk* before, Mix_Chunk* next, int loops);
bool followUpPending(int channel);
void forgetFollowUpsOf(const Mix_Chunk* chunk);  // before the chunk is freed
// An idle channel about to start a play: no ramp left over from its last one; with fadeInMs
// above 0 the play rises from silence over that time.
void prepareChannel(int channel, int fadeInMs);
// The channel's play falls to silence over ms and then stops.
void fadeOutChannel(int channel, int ms);

// Joypad (joypad.cpp)
void openFirstJoypad();
void closeJoypad();
void handleJoypadEvent(const SDL_Event& event);
