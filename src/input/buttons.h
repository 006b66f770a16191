// Logical buttons and the fixed keys: indices into padConfig and keyConfig, and key codes.
#pragma once

#include <cstdint>

// The keys with a fixed meaning (Escape, Enter, the arrows) are named by the platform.
#include "platform/keycodes.h"

// Joypad inputs of the logical buttons are padConfig[PadButton]. The first four are also the
// game directions that directionSlot turns into a padConfig entry.
enum PadButton : int {
    kPadLeft = 0,
    kPadUp = 1,
    kPadRight = 2,
    kPadDown = 3,
    kPadShot = 4,
    kPadBomb = 5,
    kPadScreenShot = 6,
    kPadPause = 7,
};
constexpr int kPadButtonCount = 8;

// keyConfig has one more entry than padConfig: RESET is keyboard only and sits before PAUSE.
enum KeyButton : int {
    kKeyButtonLeft = 0,
    kKeyButtonUp = 1,
    kKeyButtonRight = 2,
    kKeyButtonDown = 3,
    kKeyButtonShot = 4,
    kKeyButtonBomb = 5,
    kKeyButtonScreenShot = 6,
    kKeyButtonReset = 7,
    kKeyButtonPause = 8,
};
constexpr int kKeyButtonCount = 9;

constexpr int kKeyCodeCount = 256;
constexpr int kPadInputCount = 16;
constexpr int32_t kHeldCap = 9999;  // hold counters stop here and keep reading as held
