// The platform layer: window, drawing, sound, keyboard and joypad, clock and data files over SDL2.
//
// Every handle is an int; -1 is a failure handle, which every draw, play, stop, volume and
// release call accepts and ignores. Image and sound handles share one number space, so
// releaseHandle frees either. Coordinates are pixels of the current draw target, y down.
#pragma once

#include <cstdint>

// ---- library and window ----------------------------------------------------------------

// 1 window, 0 desktop full screen (letterboxed, no mode switch). A window is kept inside the
// display's usable area (shrunk in proportion when the mode is larger). Full screen that the
// display does not grant within a second (no window manager) falls back to a window.
int setWindowMode(int windowed);
int setLogFile(int enabled);      // the layer writes no log; kept so start-up reads as it should
int initLibrary();                // 0 ok, -1 failure (one line on stderr says why)
int endLibrary();
int setWindowTitle(const char* text);
// 640x480 or 1024x768 (-1 for any other size); the back buffer is exactly that size and is
// shown letterboxed in a full-screen window. -1 also when the new back buffer cannot be made:
// the mode in force then stays, back buffer and draw target included.
int setGraphMode(int width, int height, int colourBits, int refreshRate);
int getGraphMode(int* width, int* height);  // the mode in force
// The proportions the back buffer is shown in on a desktop full screen, 4:3 until set. A wider
// shape stretches the picture as a wide monitor stretches a 4:3 screen mode.
int setFullScreenAspect(int width, int height);
int processMessages();  // services the window and devices; -1 once the window was closed

// ---- draw targets and drawing state -----------------------------------------------------

constexpr int kBackBuffer = -2;

enum BlendMode : int { kBlendOpaque = 0, kBlendAlpha = 1, kBlendAdd = 2 };

int setTransparentColor(int r, int g, int b);  // pixels of this colour in later loads are clear
// Starts clear (useAlpha 1) or black (0); one made without alpha always draws solid.
int makeDrawableImage(int width, int height, int useAlpha);
int setDrawTarget(int handle);                    // an image from makeDrawableImage, or kBackBuffer
int clearDrawTarget();                            // fills the current target with black
int flipScreen();                                 // shows the back buffer
int setDrawArea(int x1, int y1, int x2, int y2);  // clip rectangle, x2/y2 exclusive
int setBlendMode(int mode, int param);            // opacity (alpha) or strength (additive)
int setDrawBrightness(int r, int g, int b);       // colour multiplier, 255 = unchanged
int setDrawFilter(int bilinear);                  // 0 nearest, 1 bilinear scaling
uint32_t makeColor(int r, int g, int b);

// ---- drawing ------------------------------------------------------------------------------

// True while every draw call draws nothing (no renderer, headless without pixels, a rehearsal):
// a routine that only draws can skip the work of placing its pictures.
bool drawingSkipped();

int drawBox(int x1, int y1, int x2, int y2, uint32_t colour, int filled);
int drawImage(int x, int y, int handle, int transparent);
// Centred on (cx, cy), scaled, turned clockwise by radians; mirror flips left-right first.
int drawImageRotated(int cx, int cy, double scale, double radians, int handle, int transparent,
                     int mirror);
int drawImageStretched(int x1, int y1, int x2, int y2, int handle, int transparent);
// Corners of the image in the order top-left, top-right, bottom-right, bottom-left.
int drawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle,
                  int transparent);

// ---- images -------------------------------------------------------------------------------

// BMP or PNG, by the file's own header (not its name); -1 for anything else and for a picture
// larger than kLargestImageSide (image_header.h) on either side, refused before decoding.
int loadImage(const char* path);
// Cuts count cells of cellW x cellH, row by row from the top-left, into out[0..count-1].
// Returns 0, or -1 (and fills out with -1) when the file is missing or too small.
int loadDividedImage(const char* path, int count, int cols, int rows, int cellW, int cellH,
                     int* out);
int getImageSize(int handle, int* width, int* height);  // -1 for a failure handle
int releaseHandle(int handle);                          // an image or a sound
// Saves the rectangle of the current draw target as a BMP file; -1 when it cannot be written.
int saveScreenToFile(int x1, int y1, int x2, int y2, const char* path);

// ---- sound --------------------------------------------------------------------------------

enum PlayType : int { kPlayOnce = 1, kPlayLoop = 3 };

int loadSound(const char* path, int maxOverlap);  // WAV or OGG; maxOverlap plays at once
// Every play starts at the beginning (fromStart is kept for the callers' sake).
int playSound(int handle, int playType, int fromStart);
// The play rises from silence over fadeInMs, so a loop entered mid-wave does not click.
int playSoundFadingIn(int handle, int playType, int fadeInMs);
// Starts handle the moment the latest play of precedingHandle ends by itself, on the same mixer
// channel, with not one sample between them (an intro running straight into its loop). A play
// stopped or faded out before its end hands over nothing. Until the hand-over, precedingHandle
// counts as playing and handle does not. When precedingHandle is not playing, handle starts now.
int playSoundAfter(int handle, int playType, int precedingHandle);
int stopSound(int handle);
// Every play of the sound falls to silence over fadeMs and then stops.
int fadeOutSound(int handle, int fadeMs);
int isSoundPlaying(int handle);              // 1 playing, 0 not (or a failure handle)
int setSoundVolume(int volume, int handle);  // 0..255, 0 silent
int releaseAllSounds();

// ---- keyboard and joypad ------------------------------------------------------------------

// Key codes are the classic PC keyboard scan codes: Escape 1, Enter 28, Up 200, Left 203,
// Right 205, Down 208 (keycodes.h names them).
int getKeyboardState(uint8_t state[256]);  // 1 = key down
int isKeyDown(int code);
// The game code of a key named as SDL names it ("Left Ctrl", "Up", "Z"); 0 for no such key.
int keyCodeFromName(const char* name);

// pad 1 is the first joypad, the only one read; the state calls fail (-1, outputs neutral)
// for any other number or when no pad is plugged in.
// Bits of the first pad: 0 down, 1 left, 2 right, 3 up, 4 + n button n (0 when no pad).
int getJoypadState(int pad);
struct JoypadHatState {
    int hats[4];  // -1 centred, else the direction in 1/100 degree clockwise from up
};
int getJoypadDirectInputState(int pad, JoypadHatState* out);
struct JoypadDpadState {
    uint8_t buttons[16];  // 0..3: d-pad up, down, left, right
};
int getJoypadXInputState(int pad, JoypadDpadState* out);

// ---- clock and files (paths are game paths: platform/game_folders.h) ----------------------------------------------------------------------

// Milliseconds since the library started; the count wraps past 2^32 (negative after about 25
// days), so compare two readings by their wrapped difference, never by size.
int32_t getMilliseconds();
void delayMilliseconds(int ms);  // sleeps (advances the virtual clock in headless mode)
struct DateTime {
    int year, month, day, hour, minute, second;
};
int getDateTime(DateTime* out);

// A data file for line reading; -1 when it cannot be opened or 8 files are already open.
int openFile(const char* path);
// Reads the next line without its CR/LF into buffer (at most size - 1 characters kept);
// returns -1 at the end of the file.
int readLine(char* buffer, int size, int handle);
int closeFile(int handle);
