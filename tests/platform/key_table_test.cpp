/*
 * Checks the two-way translation between SDL scancodes and the game's key codes. A table of named
 * keys pins each code to the scancode that must produce it. Sweeps over every SDL scancode and
 * every code below 256 then check that keyCodeFromScancode and scancodeFromKeyCode undo each other
 * wherever either one gives a result. This also covers any translated key that the table leaves
 * out. A scancode with no code gives 0, and a code with no key gives SDL_SCANCODE_UNKNOWN.
 */
#include "platform/key_table.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

// One row of the table below: the game's code for a key, the name shown when a check fails, and
// the SDL scancode tied to it.
struct NamedKey {
    // The codes have gaps (13, 40 and 41 have no row), so a row's place in the table is not its
    // code.
    int code;
    const char* name;
    SDL_Scancode scancode;
};

// Every key the configuration screens can name, with the SDL key it must come from.
constexpr NamedKey kNamedKeys[] = {
    {1, "ESCAPE", SDL_SCANCODE_ESCAPE},
    {2, "1", SDL_SCANCODE_1},
    {3, "2", SDL_SCANCODE_2},
    {4, "3", SDL_SCANCODE_3},
    {5, "4", SDL_SCANCODE_4},
    {6, "5", SDL_SCANCODE_5},
    {7, "6", SDL_SCANCODE_6},
    {8, "7", SDL_SCANCODE_7},
    {9, "8", SDL_SCANCODE_8},
    {10, "9", SDL_SCANCODE_9},
    {11, "0", SDL_SCANCODE_0},
    {12, "MINUS", SDL_SCANCODE_MINUS},
    {14, "BACK", SDL_SCANCODE_BACKSPACE},
    {15, "TAB", SDL_SCANCODE_TAB},
    {16, "Q", SDL_SCANCODE_Q},
    {17, "W", SDL_SCANCODE_W},
    {18, "E", SDL_SCANCODE_E},
    {19, "R", SDL_SCANCODE_R},
    {20, "T", SDL_SCANCODE_T},
    {21, "Y", SDL_SCANCODE_Y},
    {22, "U", SDL_SCANCODE_U},
    {23, "I", SDL_SCANCODE_I},
    {24, "O", SDL_SCANCODE_O},
    {25, "P", SDL_SCANCODE_P},
    {26, "LBRACKET", SDL_SCANCODE_LEFTBRACKET},
    {27, "RBRACKET", SDL_SCANCODE_RIGHTBRACKET},
    {28, "RETURN", SDL_SCANCODE_RETURN},
    {29, "LCONTROL", SDL_SCANCODE_LCTRL},
    {30, "A", SDL_SCANCODE_A},
    {31, "S", SDL_SCANCODE_S},
    {32, "D", SDL_SCANCODE_D},
    {33, "F", SDL_SCANCODE_F},
    {34, "G", SDL_SCANCODE_G},
    {35, "H", SDL_SCANCODE_H},
    {36, "J", SDL_SCANCODE_J},
    {37, "K", SDL_SCANCODE_K},
    {38, "L", SDL_SCANCODE_L},
    {39, "SEMICOLON", SDL_SCANCODE_SEMICOLON},
    {42, "LSHIFT", SDL_SCANCODE_LSHIFT},
    {43, "BACKSLASH", SDL_SCANCODE_BACKSLASH},
    {44, "Z", SDL_SCANCODE_Z},
    {45, "X", SDL_SCANCODE_X},
    {46, "C", SDL_SCANCODE_C},
    {47, "V", SDL_SCANCODE_V},
    {48, "B", SDL_SCANCODE_B},
    {49, "N", SDL_SCANCODE_N},
    {50, "M", SDL_SCANCODE_M},
    {51, "COMMA", SDL_SCANCODE_COMMA},
    {52, "PERIOD", SDL_SCANCODE_PERIOD},
    {53, "SLASH", SDL_SCANCODE_SLASH},
    {54, "RSHIFT", SDL_SCANCODE_RSHIFT},
    {55, "MULTIPLY", SDL_SCANCODE_KP_MULTIPLY},
    {56, "LALT", SDL_SCANCODE_LALT},
    {57, "SPACE", SDL_SCANCODE_SPACE},
    {58, "CAPSLOCK", SDL_SCANCODE_CAPSLOCK},
    {59, "F1", SDL_SCANCODE_F1},
    {60, "F2", SDL_SCANCODE_F2},
    {61, "F3", SDL_SCANCODE_F3},
    {62, "F4", SDL_SCANCODE_F4},
    {63, "F5", SDL_SCANCODE_F5},
    {64, "F6", SDL_SCANCODE_F6},
    {65, "F7", SDL_SCANCODE_F7},
    {66, "F8", SDL_SCANCODE_F8},
    {67, "F9", SDL_SCANCODE_F9},
    {68, "F10", SDL_SCANCODE_F10},
    {70, "SCROLL", SDL_SCANCODE_SCROLLLOCK},
    {71, "NUMPAD7", SDL_SCANCODE_KP_7},
    {72, "NUMPAD8", SDL_SCANCODE_KP_8},
    {73, "NUMPAD9", SDL_SCANCODE_KP_9},
    {74, "SUBTRACT", SDL_SCANCODE_KP_MINUS},
    {75, "NUMPAD4", SDL_SCANCODE_KP_4},
    {76, "NUMPAD5", SDL_SCANCODE_KP_5},
    {77, "NUMPAD6", SDL_SCANCODE_KP_6},
    {78, "ADD", SDL_SCANCODE_KP_PLUS},
    {79, "NUMPAD1", SDL_SCANCODE_KP_1},
    {80, "NUMPAD2", SDL_SCANCODE_KP_2},
    {81, "NUMPAD3", SDL_SCANCODE_KP_3},
    {82, "NUMPAD0", SDL_SCANCODE_KP_0},
    {83, "DECIMAL", SDL_SCANCODE_KP_PERIOD},
    {87, "F11", SDL_SCANCODE_F11},
    {88, "F12", SDL_SCANCODE_F12},
    {125, "YEN", SDL_SCANCODE_INTERNATIONAL3},
    {144, "PREVTRACK", SDL_SCANCODE_AUDIOPREV},
    {145, "AT", SDL_SCANCODE_KP_AT},
    {146, "COLON", SDL_SCANCODE_KP_COLON},
    {156, "NUMPADENTER", SDL_SCANCODE_KP_ENTER},
    {157, "RCONTROL", SDL_SCANCODE_RCTRL},
    {181, "DIVIDE", SDL_SCANCODE_KP_DIVIDE},
    {183, "SYSRQ", SDL_SCANCODE_PRINTSCREEN},
    {184, "RALT", SDL_SCANCODE_RALT},
    {197, "PAUSE", SDL_SCANCODE_PAUSE},
    {199, "HOME", SDL_SCANCODE_HOME},
    {200, "UP", SDL_SCANCODE_UP},
    {201, "PGUP", SDL_SCANCODE_PAGEUP},
    {203, "LEFT", SDL_SCANCODE_LEFT},
    {205, "RIGHT", SDL_SCANCODE_RIGHT},
    {207, "END", SDL_SCANCODE_END},
    {208, "DOWN", SDL_SCANCODE_DOWN},
    {209, "PGDN", SDL_SCANCODE_PAGEDOWN},
    {210, "INSERT", SDL_SCANCODE_INSERT},
    {211, "DELETE", SDL_SCANCODE_DELETE},
};

}  // namespace

TEST(KeyTable, EveryNamedKeyTranslatesBothWays) {
    // The count fixes the table at 101 rows, so a row deleted by mistake fails here instead of
    // quietly shrinking the check.
    ASSERT_EQ(std::size(kNamedKeys), 101u);
    for (const NamedKey& key : kNamedKeys) {
        // The key's name is printed with a failure, because the code alone is hard to trace back
        // to a row.
        EXPECT_EQ(keyCodeFromScancode(key.scancode), key.code) << key.name;
        EXPECT_EQ(scancodeFromKeyCode(key.code), key.scancode) << key.name;
    }
}

// No two SDL keys give the same code and no code stands for two keys, so the key state read
// through either direction agrees.
TEST(KeyTable, TranslationIsOneToOne) {
    // The sweep covers every scancode SDL defines, not only those in the table.
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        const int code = keyCodeFromScancode(SDL_Scancode(scancode));
        // Zero means the scancode has no code, so it has no reverse to check.
        if (code == 0) continue;
        EXPECT_GT(code, 0);
        // Every code given must fall in 1 to 255, the range the reverse sweep below covers.
        EXPECT_LT(code, 256);
        // If two scancodes shared one code, the reverse could match at most one of them, so this
        // check fails for the other.
        EXPECT_EQ(scancodeFromKeyCode(code), scancode) << "code " << code;
    }
    // This direction catches a code whose scancode translates back to some other code.
    for (int code = 0; code < 256; ++code) {
        const SDL_Scancode scancode = scancodeFromKeyCode(code);
        if (scancode != SDL_SCANCODE_UNKNOWN) {
            EXPECT_EQ(keyCodeFromScancode(scancode), code);
        }
    }
    // Zero is the "no code" value, so it must map to no key.
    EXPECT_EQ(scancodeFromKeyCode(0), SDL_SCANCODE_UNKNOWN);
    // A code above 255 is outside the table's range and must give no key, not a read past its end.
    EXPECT_EQ(scancodeFromKeyCode(300), SDL_SCANCODE_UNKNOWN);
}
