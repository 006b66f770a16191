// Logical buttons and the fixed keys: indices into padConfig and keyConfig, and key codes.
#pragma once

#include <cstdint>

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
    kKeyLeft = 0,
    kKeyUp = 1,
    kKeyRight = 2,
    kKeyDown = 3,
    kKeyShot = 4,
    kKeyBomb = 5,
    kKeyScreenShot = 6,
    kKeyReset = 7,
    kKeyPause = 8,
};
constexpr int kKeyButtonCount = 9;

constexpr int kKeyCodeCount = 256;
constexpr int kPadInputCount = 16;
constexpr int32_t kHeldCap = 9999;  // hold counters stop here and keep reading as held

// Keys with a fixed meaning besides the configured ones.
constexpr int kKeyCodeEscape = 1;
constexpr int kKeyCodeEnter = 28;
constexpr int kKeyCodeArrowUp = 200;
constexpr int kKeyCodeArrowLeft = 203;
constexpr int kKeyCodeArrowRight = 205;
constexpr int kKeyCodeArrowDown = 208;
