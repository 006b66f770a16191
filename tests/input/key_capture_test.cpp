/*
 * Tests that key capture returns the first held key in its own scan order and never a fixed key,
 * and that key names exist only for named codes. Each test starts from the fixture's released
 * devices and fresh state.
 */
#include "input/key_capture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "input/input_test_fixture.h"

using KeyCaptureTest = HeadlessInputTest;

TEST_F(KeyCaptureTest, TheFirstAssignableKeyInCaptureOrderWins) {
    EXPECT_EQ(captureKey(), 0);
    // The scan order decides, not the hold count or the code: key 44 held for 3 frames still loses
    // to key 14 held for 1.
    game.input.keyHeld[44] = 3;  // Z, late in the order
    game.input.keyHeld[14] = 1;  // BACK, first in the order
    EXPECT_EQ(captureKey(), 14);
    game.input.keyHeld[14] = 0;
    EXPECT_EQ(captureKey(), 44);
}

TEST_F(KeyCaptureTest, FixedKeysCannotBeCaptured) {
    // All of these held together still give 0, so none of them can ever be captured.
    for (int code : {1, 200, 203, 205, 208, 59, 87, 58, 56, 184})
        game.input.keyHeld[code] = 1;
    EXPECT_EQ(captureKey(), 0);
}

TEST(KeyNames, NamedAndUnnamedCodes) {
    struct Case {
        int code;
        const char* name;
    };
    // Unnamed codes such as 13, 0 and 255, and codes below 0 or above 255, all give null rather
    // than a name.
    const Case cases[] = {{1, "ESCAPE"}, {11, "0"},    {29, "LCONTROL"},     {59, "F1"},
                          {68, "F10"},   {87, "F11"},  {156, "NUMPADENTER"}, {211, "DELETE"},
                          {13, nullptr}, {0, nullptr}, {255, nullptr},       {-1, nullptr},
                          {300, nullptr}};
    for (const Case& c : cases) {
        const char* name = keyName(c.code);
        if (c.name == nullptr) {
            EXPECT_EQ(name, nullptr) << c.code;
        } else {
            ASSERT_NE(name, nullptr) << c.code;
            EXPECT_STREQ(name, c.name);
        }
    }
}
