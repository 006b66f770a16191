// Translation between SDL scancodes and the game's PC keyboard scan codes (one table both ways).
#pragma once

#include <SDL_scancode.h>

// 0 when the SDL key has no game code.
int keyCodeFromScancode(SDL_Scancode scancode);
// SDL_SCANCODE_UNKNOWN when the game code names no key.
SDL_Scancode scancodeFromKeyCode(int keyCode);
