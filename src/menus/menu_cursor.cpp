#include "input/buttons.h"
#include "input/input.h"
#include "menus/menus.h"

namespace {

// A direction acts on the frame it goes down and repeats every frame from the 17th held on.
constexpr int32_t kRepeatAfter = 16;

bool pressedOrRepeating(int gameDirection) {
    const int32_t held = padCounter(directionSlot(gameDirection));
    return held == 1 || held > kRepeatAfter;
}

}  // namespace

int16_t menuCursor(int16_t cursor, int16_t first, int16_t count) {
    if (pressedOrRepeating(kPadUp)) {
        --cursor;
    } else if (pressedOrRepeating(kPadDown)) {
        ++cursor;
    }
    if (cursor < first) return static_cast<int16_t>(count - 1);
    if (cursor >= count) return first;
    return cursor;
}
