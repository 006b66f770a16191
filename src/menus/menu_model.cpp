/*
 * Implements the menu model over the pad and key counters: cursor moves with wrap and repeat,
 * confirm tests, the confirm count, the blink, modular steps and fresh-press keys. Every test
 * reads this frame's counters, so it only means something after this frame's readInput. menuCursor
 * and startConfirm are the only functions here that request sounds.
 */
#include "menus/menu_model.h"

#include "audio/sound.h"
#include "input/buttons.h"
#include "input/input.h"
#include "shell/game_globals.h"

int16_t menuCursor(int16_t cursor, int16_t first, int16_t count) {
    // An empty menu returns first without reading input or making a sound.
    if (count <= first) return first;
    if (directionPressedOrRepeating(kPadUp)) {
        --cursor;
        requestEffect(kCursorEffect);
    } else if (directionPressedOrRepeating(kPadDown)) {
        ++cursor;
        requestEffect(kCursorEffect);
    }
    // Wrap example: with first 0 and count 9, "up" at 0 gives -1, returned as 8, and "down" at 8
    // gives 9, returned as 0.
    if (cursor < first) return static_cast<int16_t>(count - 1);
    if (cursor >= count) return first;
    return cursor;
}

bool directionPressed(int gameDirection) {
    return padCounter(directionSlot(gameDirection)) == 1;
}

bool directionPressedOrRepeating(int gameDirection) {
    const int32_t held = padCounter(directionSlot(gameDirection));
    // held is 1 on the press frame and then 2, 3 and so on. Values 2..16 do nothing, and every
    // frame from 17 repeats.
    return held == 1 || held > kMenuRepeatAfter;
}

int leftRightStep(bool repeat) {
    const auto active = repeat ? directionPressedOrRepeating : directionPressed;
    if (active(kPadLeft)) return -1;
    if (active(kPadRight)) return 1;
    return 0;
}

bool confirmPressed() {
    return padCounter(game.options.padConfig[kPadShot]) == 1 || keyCounter(kKeyReturn) == 1;
}

void startConfirm(int16_t& confirmCounter) {
    requestEffect(kOkEffect);
    confirmCounter = kConfirmStart;
}

bool confirmCountActs(int16_t& confirmCounter) {
    if (confirmCounter == 0) return false;
    // Starting from kConfirmStart 2, the 23rd call reaches 25 and returns true. The reset to 0
    // lets the next confirm start.
    if (++confirmCounter < kConfirmActs) return false;
    confirmCounter = 0;
    return true;
}

bool itemLit(bool underCursor, int32_t confirmCounter) {
    // The count runs 2,3 (dark), 4,5 (lit), 6,7 (dark) and so on. An idle count of 0 stays lit.
    return underCursor && (confirmCounter / 2) % 2 == 0;
}

int wrapStep(int value, int step, int modulus) {
    if (modulus < 1) return 0;
    const int next = (value + step) % modulus;
    // C++ % keeps the sign of the dividend: value 0, step -1 and modulus 3 give -1, corrected to
    // 2.
    return next < 0 ? next + modulus : next;
}

FreshKey freshKey(int keyCode) {
    return {keyCode, false};
}

bool freshKeyPressed(FreshKey& key) {
    const int32_t held = keyCounter(key.keyCode);
    // Once seen up, the key stays armed for the life of this FreshKey, so each later press with
    // held 1 counts.
    if (held == 0) key.armed = true;
    return key.armed && held == 1;
}
