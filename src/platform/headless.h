// Headless mode of the platform layer, for tests and tools: no window, no sound device, a
// virtual clock and input supplied by the caller. The game code cannot tell the difference.
#pragma once

#include <cstdint>

struct HeadlessConfig {
    bool noPixels = false;   // every drawing call returns at once (fast replay checks)
    int framePeriodMs = 17;  // the virtual clock advances this much per flipScreen
    // The desktop a full-screen window covers; 0 x 0: as large as the screen mode.
    int desktopWidth = 0;
    int desktopHeight = 0;
    bool refuseFullScreen = false;  // as a display without a window manager does
    int maxTextureSide = 0;         // textures larger on a side fail, as on a weak renderer
};

// Chosen before initLibrary; initLibrary then opens no window: a software renderer draws into
// memory and sound goes to SDL's dummy audio device (or nowhere). endLibrary leaves headless
// mode on until disabled; enable and disable it while the library is not initialised.
void enableHeadless(const HeadlessConfig& config);
void disableHeadless();
bool isHeadless();

// Input seen by the game from now on (getKeyboardState, isKeyDown, getJoypadState).
void headlessSetKey(int keyCode, bool down);
void headlessReleaseAllKeys();
void headlessSetJoypadBits(uint32_t bits);  // the getJoypadState bits
void headlessCloseWindow();                 // the next processMessages returns -1

// While rehearsing, the caller tries game frames out unseen and unheard (a player that looks
// ahead): nothing is drawn, no draw state, target or clip changes, no sound starts or stops,
// and no image or sound is loaded or released (loads fail), so the platform is exactly as it
// was when the rehearsal ends.
void headlessSetRehearsing(bool rehearsing);

// Called by flipScreen after the picture was shown (frameIndex counts from 0), so that a test
// or tool can look at the frame and set the input of the next one.
using HeadlessFrameHook = void (*)(int frameIndex, void* user);
void headlessSetFrameHook(HeadlessFrameHook hook, void* user);

// The virtual clock: read and moved by the caller (getMilliseconds reads it); it wraps as the
// real one does.
int32_t headlessClockMs();
void headlessAdvanceClock(int ms);

// The picture shown by the last flipScreen, 0xRRGGBB per pixel; its size is the graph mode's in
// a window, the desktop's in full screen.
uint32_t headlessPresentedPixel(int x, int y);
int headlessPresentedWidth();
int headlessPresentedHeight();
bool headlessSavePresentedPng(const char* path);  // false when it cannot be written
int headlessFramesPresented();

// Records the mix the sound device receives from now on into frames (interleaved 16-bit stereo
// at 44100 frames a second) until maxFrames are there; maxFrames 0 stops recording. The device
// is SDL's dummy one, which takes sound at about the speed it would play.
void headlessRecordSound(int16_t* frames, int maxFrames);
int headlessSoundFramesRecorded();

// A pixel of the current draw target (the back buffer or an off-screen image), 0xRRGGBB.
uint32_t readTargetPixel(int x, int y);
