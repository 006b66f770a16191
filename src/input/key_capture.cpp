/*
 * Turns a held key into one key code for reassignment, and a key code into a display name.
 * captureKey walks the fixed capture order and returns the first code whose hold counter is
 * positive, so that order decides which key wins when several are held. keyName is a linear lookup
 * in the name table. Both tables are fixed at compile time, and their sizes are pinned by
 * static_asserts.
 */
#include "input/key_capture.h"

#include <cstdint>

#include "input/input.h"

namespace {

// The capture order: editing keys, modifiers and navigation first, then punctuation, the
// numeric pad, letters and digits.
constexpr uint8_t kCaptureOrder[] = {
    14, 15, 28, 42, 54,  29, 157, 57,  201, 209, 207, 199, 210, 211, 12, 125, 144,
    52, 53, 70, 39, 146, 26, 27,  145, 43,  51,  183, 197, 82,  79,  80, 81,  75,
    76, 77, 71, 72, 73,  55, 78,  74,  83,  181, 156, 30,  48,  46,  32, 18,  33,
    34, 35, 23, 36, 37,  38, 50,  49,  24,  25,  16,  19,  31,  20,  22, 47,  17,
    45, 21, 44, 11, 2,   3,  4,   5,   6,   7,   8,   9,   10};
// Pins the count at 81 entries, so adding or removing a code without updating this line stops the
// build.
static_assert(sizeof(kCaptureOrder) == 81);

// One row of the name table: a key code and the text shown for it.
struct KeyNameEntry {
    uint8_t code;
    const char* name;
};

// Codes are listed in ascending order and each appears once. keyName returns the first match, so a
// repeated code would only ever show its first name.
constexpr KeyNameEntry kKeyNames[] = {{1, "ESCAPE"},      {2, "1"},
                                      {3, "2"},           {4, "3"},
                                      {5, "4"},           {6, "5"},
                                      {7, "6"},           {8, "7"},
                                      {9, "8"},           {10, "9"},
                                      {11, "0"},          {12, "MINUS"},
                                      {14, "BACK"},       {15, "TAB"},
                                      {16, "Q"},          {17, "W"},
                                      {18, "E"},          {19, "R"},
                                      {20, "T"},          {21, "Y"},
                                      {22, "U"},          {23, "I"},
                                      {24, "O"},          {25, "P"},
                                      {26, "LBRACKET"},   {27, "RBRACKET"},
                                      {28, "RETURN"},     {29, "LCONTROL"},
                                      {30, "A"},          {31, "S"},
                                      {32, "D"},          {33, "F"},
                                      {34, "G"},          {35, "H"},
                                      {36, "J"},          {37, "K"},
                                      {38, "L"},          {39, "SEMICOLON"},
                                      {42, "LSHIFT"},     {43, "BACKSLASH"},
                                      {44, "Z"},          {45, "X"},
                                      {46, "C"},          {47, "V"},
                                      {48, "B"},          {49, "N"},
                                      {50, "M"},          {51, "COMMA"},
                                      {52, "PERIOD"},     {53, "SLASH"},
                                      {54, "RSHIFT"},     {55, "MULTIPLY"},
                                      {56, "LALT"},       {57, "SPACE"},
                                      {58, "CAPSLOCK"},   {59, "F1"},
                                      {60, "F2"},         {61, "F3"},
                                      {62, "F4"},         {63, "F5"},
                                      {64, "F6"},         {65, "F7"},
                                      {66, "F8"},         {67, "F9"},
                                      {68, "F10"},        {70, "SCROLL"},
                                      {71, "NUMPAD7"},    {72, "NUMPAD8"},
                                      {73, "NUMPAD9"},    {74, "SUBTRACT"},
                                      {75, "NUMPAD4"},    {76, "NUMPAD5"},
                                      {77, "NUMPAD6"},    {78, "ADD"},
                                      {79, "NUMPAD1"},    {80, "NUMPAD2"},
                                      {81, "NUMPAD3"},    {82, "NUMPAD0"},
                                      {83, "DECIMAL"},    {87, "F11"},
                                      {88, "F12"},        {125, "YEN"},
                                      {144, "PREVTRACK"}, {145, "AT"},
                                      {146, "COLON"},     {156, "NUMPADENTER"},
                                      {157, "RCONTROL"},  {181, "DIVIDE"},
                                      {183, "SYSRQ"},     {184, "RALT"},
                                      {197, "PAUSE"},     {199, "HOME"},
                                      {200, "UP"},        {201, "PGUP"},
                                      {203, "LEFT"},      {205, "RIGHT"},
                                      {207, "END"},       {208, "DOWN"},
                                      {209, "PGDN"},      {210, "INSERT"},
                                      {211, "DELETE"}};
// As with the capture order, this count of 101 must change along with the table.
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == 101);

}  // namespace

int captureKey() {
    // Any code with a positive counter is returned, so a key that stays held is returned again on
    // every call, not only on its first frame.
    for (uint8_t code : kCaptureOrder) {
        if (keyCounter(code) > 0) return code;
    }
    // 0 means that no key in the capture order is held; the name table has no entry for 0. A code
    // that is held but missing from the capture order is never returned.
    return 0;
}

const char* keyName(int keyCode) {
    // A linear search rather than a table indexed by code, so the listed codes may be sparse.
    for (const KeyNameEntry& entry : kKeyNames) {
        if (entry.code == keyCode) return entry.name;
    }
    // Null for any code without a name, including the 0 that captureKey returns; callers check for
    // it before using the text.
    return nullptr;
}
