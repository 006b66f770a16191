// The first joypad through SDL's virtual joysticks: raw joystick and game controller layouts,
// and pads plugged in and out while the window runs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// A real (not headless) library on SDL's dummy video driver, chosen on purpose.
class Joypad : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The dummy window never has the focus that pad input normally needs.
        SDL_setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        ASSERT_EQ(initLibrary(), 0);
    }
    void TearDown() override {
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        endLibrary();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS");
    }

    SDL_Joystick* plugIn(SDL_JoystickType type, int axes, int buttons, int hats) {
        SDL_VirtualJoystickDesc desc = {};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = uint16_t(type);
        desc.naxes = uint16_t(axes);
        desc.nbuttons = uint16_t(buttons);
        desc.nhats = uint16_t(hats);
        desc.name = "test pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(device, 0) << SDL_GetError();
        processMessages();  // the layer picks the pad up from the device event
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    }

    // Pumps events so that the values set on the virtual device reach the layer.
    void update() {
        SDL_JoystickUpdate();
        processMessages();
    }

    int device = -1;
};

TEST_F(Joypad, NoPadMeansNeutralStates) {
    EXPECT_EQ(getJoypadState(1), 0);
    JoypadHatState hats;
    EXPECT_EQ(getJoypadDirectInputState(1, &hats), -1);
    for (const int hat : hats.hats)
        EXPECT_EQ(hat, -1);
    JoypadDpadState dpad;
    dpad.buttons[0] = 9;
    EXPECT_EQ(getJoypadXInputState(1, &dpad), -1);
    EXPECT_EQ(dpad.buttons[0], 0);
}

TEST_F(Joypad, RawJoystickButtonsHatsAndAxes) {
    SDL_Joystick* stick = plugIn(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 12, 2);
    ASSERT_NE(stick, nullptr);
    ASSERT_FALSE(SDL_IsGameController(device));
    SDL_JoystickSetVirtualButton(stick, 0, 1);
    SDL_JoystickSetVirtualButton(stick, 6, 1);
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_RIGHTDOWN);
    SDL_JoystickSetVirtualHat(stick, 1, SDL_HAT_LEFT);
    update();
    EXPECT_EQ(getJoypadState(1), (1 << 4) | (1 << 10) | 0x1 | 0x4);
    EXPECT_EQ(getJoypadState(2), 0);  // only the first pad is read
    JoypadHatState hats;
    ASSERT_EQ(getJoypadDirectInputState(1, &hats), 0);
    EXPECT_EQ(hats.hats[0], 13500);
    EXPECT_EQ(hats.hats[1], 27000);
    EXPECT_EQ(hats.hats[2], -1);

    // The stick counts beyond its dead zone only.
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_CENTERED);
    SDL_JoystickSetVirtualButton(stick, 0, 0);
    SDL_JoystickSetVirtualButton(stick, 6, 0);
    SDL_JoystickSetVirtualAxis(stick, 0, -32000);
    SDL_JoystickSetVirtualAxis(stick, 1, 3000);
    update();
    EXPECT_EQ(getJoypadState(1), 0x2);
}

TEST_F(Joypad, GameControllerLayoutAndUnplugging) {
    SDL_Joystick* stick = plugIn(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_NE(stick, nullptr);
    if (!SDL_IsGameController(device)) GTEST_SKIP() << "SDL gives this pad no controller layout";
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32000);
    update();
    EXPECT_EQ(getJoypadState(1), (1 << 5) | (1 << 15) | 0x8);
    JoypadDpadState dpad;
    ASSERT_EQ(getJoypadXInputState(1, &dpad), 0);
    EXPECT_EQ(dpad.buttons[0], 1);  // up
    EXPECT_EQ(dpad.buttons[1], 0);
    EXPECT_EQ(dpad.buttons[13], 1);  // B
    JoypadHatState hats;
    ASSERT_EQ(getJoypadDirectInputState(1, &hats), 0);
    EXPECT_EQ(hats.hats[0], 0);

    SDL_JoystickDetachVirtual(device);
    device = -1;
    processMessages();
    EXPECT_EQ(getJoypadState(1), 0);
    EXPECT_EQ(getJoypadXInputState(1, &dpad), -1);
}

}  // namespace
