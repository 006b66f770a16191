// Key and pad configuration: the buttons' keys and joypad inputs, assigned by pressing them.
#include "input/button_mapping.h"
#include "input/buttons.h"
#include "input/input.h"
#include "input/key_capture.h"
#include "menus/menu_text.h"
#include "menus/title_menu.h"
#include "platform/platform.h"
#include "shell/game_globals.h"

namespace {

// The key items run LEFT, RIGHT, UP, DOWN, ...; keyConfig holds LEFT, UP, RIGHT, DOWN, ...
struct KeyItem {
    const char* text;
    int16_t column;
    const char* arrowNote;  // the arrow key that works besides the configured one
};
constexpr int kKeyButtonItems = 9;
constexpr KeyItem kKeyItems[kKeyButtonItems] = {
    {"LEFT", 288, "AND LEFT"},     {"RIGHT", 326, "AND RIGHT"}, {"UP", 364, "AND UP"},
    {"DOWN", 402, "AND DOWN"},     {"SHOT", 440, nullptr},      {"BOMB", 459, nullptr},
    {"SCREEN SHOT", 478, nullptr}, {"RESET", 497, nullptr},     {"PAUSE", 516, nullptr},
};
constexpr int kKeyItemButtons[kKeyButtonItems] = {
    kKeyButtonLeft, kKeyButtonRight,      kKeyButtonUp,    kKeyButtonDown, kKeyButtonShot,
    kKeyButtonBomb, kKeyButtonScreenShot, kKeyButtonReset, kKeyButtonPause};
constexpr MenuItem kKeyDefaultItem = {"DEFAULT", 535};
constexpr MenuItem kKeyReturnItem = {"RETURN", 554};
constexpr int16_t kKeyItemCount = kKeyButtonItems + 2;
constexpr int kArrowNoteColumnShift = 19;
constexpr int kKeyNameY = 264;

constexpr int kPadButtonItems = 4;
constexpr MenuItem kPadItems[kPadButtonItems + 2] = {{"SHOT", 322},        {"BOMB", 358},
                                                     {"SCREEN SHOT", 394}, {"PAUSE", 430},
                                                     {"DEFAULT", 466},     {"RETURN", 502}};
constexpr int kPadButtons[kPadButtonItems] = {kPadShot, kPadBomb, kPadScreenShot, kPadPause};
constexpr int16_t kPadItemCount = kPadButtonItems + 2;
constexpr int kPadNumberY = 320;
constexpr int kPadPanelTo = 336;
constexpr int kKeyPanelTo = 440;
constexpr int kFirstAssignableInput = 4;
constexpr int kLastAssignableInput = 11;
constexpr int kFirstPad = 1;

// The value under the cursor blinks while the screen waits for a key or button.
bool valueShown(int item, const TitleMenu& menu) {
    return item != menu.cursor || (game.scene.sceneFrame / 8) % 2 == 0;
}

// Gives a button a new key or input; the first other button (in item order) that had it takes
// the replaced one, so nothing is ever assigned twice.
void assign(int32_t* table, const int* buttonOfItem, int items, int item, int32_t value) {
    int32_t& target = table[buttonOfItem[item]];
    const int32_t previous = target;
    for (int other = 0; other < items; ++other) {
        int32_t& entry = table[buttonOfItem[other]];
        if (other != item && entry == value) {
            entry = previous;
            break;
        }
    }
    target = value;
}

void assignPressedKey(const TitleMenu& menu) {
    const int key = captureKey();
    if (key < 1 || keyCounter(key) != 1 || menu.cursor >= kKeyButtonItems) return;
    assign(game.options.keyConfig, kKeyItemButtons, kKeyButtonItems, menu.cursor, key);
}

// The lowest assignable pad input that is down, or -1.
int padCandidate() {
    const uint32_t bits = static_cast<uint32_t>(getJoypadState(kFirstPad));
    for (int input = kFirstAssignableInput; input <= kLastAssignableInput; ++input) {
        if ((bits >> input) & 1u) return input;
    }
    return -1;
}

bool assignablePadPressed() {
    for (int input = kFirstAssignableInput; input <= kLastAssignableInput; ++input) {
        if (padCounter(input) == 1) return true;
    }
    return false;
}

}  // namespace

void runKeyConfigScreen(TitleMenu& menu) {
    game.scene.screenshotBlocked = 1;
    if (menu.confirmCounter == 0) assignPressedKey(menu);
    // Enter on a key item is a key to assign, so only DEFAULT and RETURN take a confirm.
    constexpr uint32_t kConfirmable = (1u << kKeyButtonItems) | (1u << (kKeyButtonItems + 1));
    const int item = stepItemList(menu, kKeyItemCount, kConfirmable);
    if (item == kKeyButtonItems) restoreDefaultKeyConfig();
    if (item == kKeyButtonItems + 1) openScreen(menu, kConfigScreen, 0);
    if (!screenStillShown(menu)) return;

    drawMenuPanel(kHeaderColumn, kKeyReturnItem.column, kHeaderY, kKeyPanelTo);
    drawMenuText(kHeaderColumn, kHeaderY, "KEY CONFIG", true);
    for (int i = 0; i < kKeyButtonItems; ++i) {
        const KeyItem& row = kKeyItems[i];
        const bool lit = itemLit(i == menu.cursor, menu.confirmCounter);
        drawMenuText(row.column, kItemY, row.text, lit);
        if (row.arrowNote != nullptr)
            drawMenuText(row.column + kArrowNoteColumnShift, kKeyNameY, row.arrowNote, false);
        const char* name = keyName(game.options.keyConfig[kKeyItemButtons[i]]);
        if (name != nullptr && valueShown(i, menu)) drawMenuText(row.column, kKeyNameY, name, lit);
    }
    drawMenuText(kKeyDefaultItem.column, kItemY, kKeyDefaultItem.text,
                 itemLit(menu.cursor == kKeyButtonItems, menu.confirmCounter));
    drawMenuText(kKeyReturnItem.column, kItemY, kKeyReturnItem.text,
                 itemLit(menu.cursor == kKeyButtonItems + 1, menu.confirmCounter));
}

void runPadConfigScreen(TitleMenu& menu) {
    game.scene.screenshotBlocked = 1;
    const int candidate = padCandidate();
    if (menu.confirmCounter == 0 && menu.cursor < kPadButtonItems && candidate >= 0 &&
        assignablePadPressed()) {
        assign(game.options.padConfig, kPadButtons, kPadButtonItems, menu.cursor, candidate);
    }
    // The confirm is itself a pad button: on the button items a press assigns, it never confirms.
    constexpr uint32_t kConfirmable = (1u << kPadButtonItems) | (1u << (kPadButtonItems + 1));
    const int item = stepItemList(menu, kPadItemCount, kConfirmable);
    if (item == kPadButtonItems) restoreDefaultPadConfig();
    if (item == kPadButtonItems + 1) openScreen(menu, kConfigScreen, 0);
    if (!screenStillShown(menu)) return;

    drawItemList(menu, "PAD CONFIG", kPadItems, kPadItemCount, kItemY, kPadPanelTo);
    for (int i = 0; i < kPadButtonItems; ++i) {
        if (!valueShown(i, menu)) continue;
        drawMenuNumber(kPadItems[i].column, kPadNumberY, game.options.padConfig[kPadButtons[i]] - 3,
                       0, itemLit(i == menu.cursor, menu.confirmCounter));
    }
}
