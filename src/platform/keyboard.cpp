// Keyboard state by game key code, from SDL's key state or the headless input.
#include <cstring>

#include "platform/key_table.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

// In headless mode the caller's key array is copied, even before initialisation. Otherwise the
// state is zeroed first, so a failure, an unmapped code, or a scancode beyond SDL's array all read
// as up.
int getKeyboardState(uint8_t state[256]) {
    if (headless.enabled) {
        std::memcpy(state, headless.keys, sizeof(headless.keys));
        return 0;
    }
    std::memset(state, 0, 256);
    if (!platform.initialised) return -1;
    int sdlKeyCount = 0;
    const uint8_t* sdlKeys = SDL_GetKeyboardState(&sdlKeyCount);
    for (int code = 0; code < 256; ++code) {
        const SDL_Scancode scancode = scancodeFromKeyCode(code);
        if (scancode != SDL_SCANCODE_UNKNOWN && scancode < sdlKeyCount) {
            state[code] = sdlKeys[scancode] ? 1 : 0;
        }
    }
    return 0;
}

int isKeyDown(int code) {
    // Out-of-range codes read as up rather than indexing past the 256-entry tables.
    if (code < 0 || code > 255) return 0;
    if (headless.enabled) return headless.keys[code] ? 1 : 0;
    if (!platform.initialised) return 0;
    const SDL_Scancode scancode = scancodeFromKeyCode(code);
    if (scancode == SDL_SCANCODE_UNKNOWN) return 0;
    int sdlKeyCount = 0;
    const uint8_t* sdlKeys = SDL_GetKeyboardState(&sdlKeyCount);
    return scancode < sdlKeyCount && sdlKeys[scancode] ? 1 : 0;
}
