// The first joypad: a game controller when SDL knows its layout, else a raw joystick; picked up
// again whenever pads are plugged in or out.
#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {

// The one pad the game reads. When `controller` is set, `joystick` is that controller's own
// joystick and is released by closing the controller. A null `joystick` means no pad is open. `id`
// is the instance id that removal events are matched against.
struct Joypad {
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;  // the controller's own joystick, or a raw one
    SDL_JoystickID id = -1;
};

// Shared by opening, closing, event handling and every state read in this file.
Joypad pad;

// SDL axes run from -32768 to 32767. A stick must pass 12000 either way before a direction bit is
// set, so x = -15000 gives left and x = -9000 gives nothing.
constexpr int kStickDeadZone = 12000;  // of 32767
// Trigger axes read from 0 up to 32767; above 16000 counts as pressed.
constexpr int kTriggerPressed = 16000;

constexpr uint32_t kBitDown = 1u << 0;
constexpr uint32_t kBitLeft = 1u << 1;
constexpr uint32_t kBitRight = 1u << 2;
constexpr uint32_t kBitUp = 1u << 3;
constexpr int kFirstButtonBit = 4;
// Twelve button bits follow the four direction bits (bits 4..15). The ten controller buttons plus
// two triggers fill exactly that range.
constexpr int kButtonBits = 12;

// Controller buttons in the order of the game's buttons 0.. (the triggers follow them).
constexpr SDL_GameControllerButton kControllerButtons[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
};
// The triggers take the bits after the ten buttons: left trigger bit 14, right trigger bit 15.
constexpr SDL_GameControllerAxis kControllerTriggers[] = {SDL_CONTROLLER_AXIS_TRIGGERLEFT,
                                                          SDL_CONTROLLER_AXIS_TRIGGERRIGHT};

// The XInput button bytes: d-pad up, down, left, right, then start, back, thumbs, shoulders,
// two unused bytes, A, B, X, Y.
struct XInputByte {
    int index;
    SDL_GameControllerButton button;
};
// `index` is a slot of the 16-byte buttons array. Slots 10 and 11 are never written and stay 0.
constexpr XInputByte kXInputBytes[] = {
    {0, SDL_CONTROLLER_BUTTON_DPAD_UP},      {1, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {2, SDL_CONTROLLER_BUTTON_DPAD_LEFT},    {3, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {4, SDL_CONTROLLER_BUTTON_START},        {5, SDL_CONTROLLER_BUTTON_BACK},
    {6, SDL_CONTROLLER_BUTTON_LEFTSTICK},    {7, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {8, SDL_CONTROLLER_BUTTON_LEFTSHOULDER}, {9, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {12, SDL_CONTROLLER_BUTTON_A},           {13, SDL_CONTROLLER_BUTTON_B},
    {14, SDL_CONTROLLER_BUTTON_X},           {15, SDL_CONTROLLER_BUTTON_Y},
};

// Negative y is up, as SDL reports it. A diagonal past the dead zone sets both of its bits.
uint32_t stickBits(int x, int y) {
    uint32_t bits = 0;
    if (x < -kStickDeadZone) bits |= kBitLeft;
    if (x > kStickDeadZone) bits |= kBitRight;
    if (y < -kStickDeadZone) bits |= kBitUp;
    if (y > kStickDeadZone) bits |= kBitDown;
    return bits;
}

uint32_t hatBits(uint8_t hat) {
    uint32_t bits = 0;
    if (hat & SDL_HAT_LEFT) bits |= kBitLeft;
    if (hat & SDL_HAT_RIGHT) bits |= kBitRight;
    if (hat & SDL_HAT_UP) bits |= kBitUp;
    if (hat & SDL_HAT_DOWN) bits |= kBitDown;
    return bits;
}

// Hundredths of a degree clockwise from up, -1 centred.
int hatAngle(uint8_t hat) {
    // Only the eight single directions have an angle. Centred, and any other combination such as
    // up plus down from a controller d-pad, gives -1.
    switch (hat) {
        case SDL_HAT_UP:
            return 0;
        case SDL_HAT_RIGHTUP:
            return 4500;
        case SDL_HAT_RIGHT:
            return 9000;
        case SDL_HAT_RIGHTDOWN:
            return 13500;
        case SDL_HAT_DOWN:
            return 18000;
        case SDL_HAT_LEFTDOWN:
            return 22500;
        case SDL_HAT_LEFT:
            return 27000;
        case SDL_HAT_LEFTUP:
            return 31500;
        default:
            return -1;
    }
}

// Turns the controller's four d-pad buttons into a hat value, so that hatBits and hatAngle serve
// controllers and raw joysticks alike.
uint8_t controllerDpadAsHat() {
    auto down = [](SDL_GameControllerButton b) {
        return SDL_GameControllerGetButton(pad.controller, b) != 0;
    };
    uint8_t hat = SDL_HAT_CENTERED;
    if (down(SDL_CONTROLLER_BUTTON_DPAD_UP)) hat |= SDL_HAT_UP;
    if (down(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) hat |= SDL_HAT_DOWN;
    if (down(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) hat |= SDL_HAT_LEFT;
    if (down(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) hat |= SDL_HAT_RIGHT;
    return hat;
}

// The d-pad and the left stick both feed the direction bits. For example, A with the right trigger
// held gives bits 4 and 15, 0x8010.
uint32_t controllerBits() {
    uint32_t bits = hatBits(controllerDpadAsHat());
    bits |= stickBits(SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTX),
                      SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTY));
    int bit = kFirstButtonBit;
    for (SDL_GameControllerButton button : kControllerButtons) {
        if (SDL_GameControllerGetButton(pad.controller, button)) bits |= 1u << bit;
        ++bit;
    }
    for (SDL_GameControllerAxis trigger : kControllerTriggers) {
        if (SDL_GameControllerGetAxis(pad.controller, trigger) > kTriggerPressed) bits |= 1u << bit;
        ++bit;
    }
    return bits;
}

// A raw joystick has no known layout. Axes 0 and 1 act as the stick, hat 0 as the d-pad, and its
// first buttons map from bit 4 on.
uint32_t joystickBits() {
    uint32_t bits = 0;
    if (SDL_JoystickNumAxes(pad.joystick) >= 2) {
        bits |=
            stickBits(SDL_JoystickGetAxis(pad.joystick, 0), SDL_JoystickGetAxis(pad.joystick, 1));
    }
    if (SDL_JoystickNumHats(pad.joystick) >= 1)
        bits |= hatBits(SDL_JoystickGetHat(pad.joystick, 0));
    // Capped so button n never lands past bit 15.
    const int buttons = SDL_min(SDL_JoystickNumButtons(pad.joystick), kButtonBits);
    for (int button = 0; button < buttons; ++button) {
        if (SDL_JoystickGetButton(pad.joystick, button)) bits |= 1u << (kFirstButtonBit + button);
    }
    return bits;
}

// In headless mode only the bit state is supplied, so these two reads fail there.
bool firstPadReadable(int padNumber) {
    return padNumber == 1 && !headless.enabled && pad.joystick != nullptr;
}

}  // namespace

// Keeps a pad that is already open, so plugging in a second pad changes nothing. Each index is
// tried as a controller when SDL knows its layout, else as a raw joystick. The first index that
// opens wins; a failed open moves on to the next one.
void openFirstJoypad() {
    if (pad.joystick != nullptr) return;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_IsGameController(index)) {
            pad.controller = SDL_GameControllerOpen(index);
            if (pad.controller != nullptr)
                pad.joystick = SDL_GameControllerGetJoystick(pad.controller);
        } else {
            pad.joystick = SDL_JoystickOpen(index);
        }
        if (pad.joystick != nullptr) {
            // Removal events carry instance ids, not device indices, so the instance id is what is
            // kept.
            pad.id = SDL_JoystickInstanceID(pad.joystick);
            return;
        }
    }
}

// Closing the controller also releases its joystick, so only one close is made. The pad is then
// left empty.
void closeJoypad() {
    if (pad.controller != nullptr) {
        SDL_GameControllerClose(pad.controller);
    } else if (pad.joystick != nullptr) {
        SDL_JoystickClose(pad.joystick);
    }
    pad = Joypad{};
}

void handleJoypadEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_JOYDEVICEADDED:
            openFirstJoypad();
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_JOYDEVICEREMOVED: {
            const SDL_JoystickID gone = event.type == SDL_CONTROLLERDEVICEREMOVED
                                            ? event.cdevice.which
                                            : event.jdevice.which;
            // Only the removal of the open pad matters. The reopen then picks whichever pad is
            // still plugged in, if any.
            if (pad.joystick != nullptr && gone == pad.id) {
                closeJoypad();
                openFirstJoypad();
            }
            break;
        }
        default:
            break;
    }
}

int getJoypadState(int padNumber) {
    if (padNumber != 1) return 0;
    // Headless mode returns the caller's bits whether or not a real pad exists.
    if (headless.enabled) return int(headless.padBits);
    if (pad.joystick == nullptr) return 0;
    return int(pad.controller != nullptr ? controllerBits() : joystickBits());
}

// The hats are set to centred before any check, so a failure still leaves neutral output. A
// controller fills only hats[0].
int getJoypadDirectInputState(int padNumber, JoypadHatState* out) {
    if (out == nullptr) return -1;
    for (int& hat : out->hats)
        hat = -1;
    if (!firstPadReadable(padNumber)) return -1;
    if (pad.controller != nullptr) {
        out->hats[0] = hatAngle(controllerDpadAsHat());
        return 0;
    }
    // At most four hats fit the output.
    const int hats = SDL_min(SDL_JoystickNumHats(pad.joystick), 4);
    for (int hat = 0; hat < hats; ++hat)
        out->hats[hat] = hatAngle(SDL_JoystickGetHat(pad.joystick, hat));
    return 0;
}

// Raw joysticks fail here, because only a controller's buttons can be placed in these slots.
int getJoypadXInputState(int padNumber, JoypadDpadState* out) {
    if (out == nullptr) return -1;
    for (uint8_t& button : out->buttons)
        button = 0;
    if (!firstPadReadable(padNumber) || pad.controller == nullptr) return -1;
    for (const XInputByte& byte : kXInputBytes) {
        out->buttons[byte.index] = SDL_GameControllerGetButton(pad.controller, byte.button);
    }
    return 0;
}
