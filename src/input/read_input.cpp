#include <algorithm>
#include <cstdint>
#include <iterator>

#include "input/buttons.h"
#include "input/input.h"
#include "shell/game_globals.h"
#include "platform/platform.h"

namespace {

// The pad the game reads: the first joypad.
constexpr int kFirstPad = 1;

int32_t advanced(int32_t counter, bool down) {
    return down ? std::min(counter + 1, kHeldCap) : 0;
}

void readKeyboard() {
    uint8_t state[kKeyCodeCount] = {};
    getKeyboardState(state);
    for (int code = 0; code < kKeyCodeCount; ++code) {
        game.input.keyHeld[code] = advanced(game.input.keyHeld[code], state[code] != 0);
    }
}

// The three hat angles (1/100 degree) that count as each of the pad directions 0 down, 1 left,
// 2 right, 3 up; and the XInput d-pad byte (0 up, 1 down, 2 left, 3 right) of each.
constexpr int32_t kHatAngles[4][3] = {
    {13500, 18000, 22500}, {22500, 27000, 31500}, {4500, 9000, 13500}, {31500, 0, 4500}};
constexpr int kDpadByte[4] = {1, 2, 3, 0};

bool hatPoints(int32_t hat, int direction) {
    return std::find(std::begin(kHatAngles[direction]), std::end(kHatAngles[direction]), hat) !=
           std::end(kHatAngles[direction]);
}

void readJoypad() {
    JoypadHatState hats;
    if (getJoypadDirectInputState(kFirstPad, &hats) == -1) std::fill_n(hats.hats, 4, -1);
    JoypadDpadState dpad = {};
    if (getJoypadXInputState(kFirstPad, &dpad) == -1) std::fill_n(dpad.buttons, 16, 0);
    const uint32_t bits = static_cast<uint32_t>(getJoypadState(kFirstPad));

    const int32_t* firstHat = std::find_if(std::begin(hats.hats), std::end(hats.hats),
                                           [](int32_t hat) { return hat != -1; });
    for (int input = 0; input < kPadInputCount; ++input) {
        bool down = (bits >> input) & 1u;
        if (input < 4) {
            down = down || dpad.buttons[kDpadByte[input]] != 0 ||
                   (firstHat != std::end(hats.hats) && hatPoints(*firstHat, input));
        }
        game.input.padHeld[input] = advanced(game.input.padHeld[input], down);
    }
}

// Raises a joypad counter to a key's counter: a button pressed on both devices reads as the
// longer of the two holds, never their sum.
void mergeInto(int input, int32_t keyValue) {
    if (input < 0 || input >= kPadInputCount) return;
    game.input.padHeld[input] = std::max(game.input.padHeld[input], keyValue);
}

constexpr int kArrowKeys[4] = {kKeyLeft, kKeyUp, kKeyRight, kKeyDown};

void mergeKeys(bool useConfiguredKeys) {
    const Options& o = game.options;
    for (int direction = kPadLeft; direction <= kPadDown; ++direction) {
        int32_t value = keyCounter(kArrowKeys[direction]);
        if (useConfiguredKeys) value = std::max(value, keyCounter(o.keyConfig[direction]));
        mergeInto(o.padConfig[direction], value);
    }
    // PAUSE and RESET stay apart: the stage loop tests their key and pad counters itself.
    for (int button : {kPadShot, kPadBomb, kPadScreenShot}) {
        mergeInto(o.padConfig[button], keyCounter(o.keyConfig[button]));
    }
}

}  // namespace

// The devices are read on every frame, playback included: the game frame takes its buttons
// from the frame byte (takeGameFrameButtons), so the counters here only steer the loops, the
// menus and the screenshot key.
void readInput(bool, bool useConfiguredKeys) {
    readKeyboard();
    readJoypad();
    mergeKeys(useConfiguredKeys);
}

void clearHoldCounters() {
    std::fill(std::begin(game.input.keyHeld), std::end(game.input.keyHeld), 0);
    std::fill(std::begin(game.input.padHeld), std::end(game.input.padHeld), 0);
    std::fill(std::begin(game.input.gameButtonHeld), std::end(game.input.gameButtonHeld), 0);
}

bool isPlayback() {
    return game.play.playMode == 1 || game.play.playMode == 2;
}

bool isButtonDown(bool shot) {
    const int key = game.options.keyConfig[shot ? kKeyButtonShot : kKeyButtonBomb];
    const int input = game.options.padConfig[shot ? kPadShot : kPadBomb];
    uint8_t state[kKeyCodeCount] = {};
    getKeyboardState(state);
    if (key >= 0 && key < kKeyCodeCount && state[key] != 0) return true;
    const uint32_t bits = static_cast<uint32_t>(getJoypadState(kFirstPad));
    return input >= 0 && input < kPadInputCount && ((bits >> input) & 1u);
}

// Under SIDE control the picture is turned a quarter turn, so each game direction is read from
// the key that points that way on the turned screen.
int directionSlot(int gameDirection) {
    static constexpr int kSideEntry[4] = {kPadUp, kPadRight, kPadDown, kPadLeft};
    const int direction = gameDirection & 3;
    const int entry = game.options.verticalControl ? direction : kSideEntry[direction];
    return game.options.padConfig[entry];
}

int32_t padCounter(int input) {
    if (input < 0 || input >= kPadInputCount) return -1;
    return game.input.padHeld[input];
}

int32_t keyCounter(int code) {
    if (code < 0 || code >= kKeyCodeCount) return 0;
    return game.input.keyHeld[code];
}
