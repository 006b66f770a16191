// The menu model every menu of the program shares: the cursor with its wrap and repeat, the
// confirm that acts 23 frames after the press, the blink of the chosen item, left/right steps,
// and the fresh-press rule of the keys that leave a scene.
#pragma once

#include <cstdint>

// Menu sound slots.
constexpr int kCursorEffect = 0;
constexpr int kCancelEffect = 2;

// A direction acts on the frame it goes down and repeats every frame from the 17th held on.
constexpr int32_t kMenuRepeatAfter = 16;
// After a confirm the counter runs 2, 3, ...; the chosen item acts when it reaches 25.
constexpr int16_t kConfirmStart = 2;
constexpr int16_t kConfirmActs = 25;

// The cursor after this frame's "up" / "down" press or repeat (with the cursor sound), wrapping
// within first..count-1. A menu without items keeps the cursor at first.
int16_t menuCursor(int16_t cursor, int16_t first, int16_t count);

// A game direction (kPadLeft..kPadDown) pressed this frame, or pressed or repeating.
bool directionPressed(int gameDirection);
bool directionPressedOrRepeating(int gameDirection);
// -1 for "left", +1 for "right", 0 for neither (pressed or repeating when repeat is true).
int leftRightStep(bool repeat);

// The SHOT pad input or the Enter key pressed this frame.
bool confirmPressed();

// Starts the confirm count with the "ok" sound.
void startConfirm(int16_t& confirmCounter);
// Advances a running count; true on the frame the chosen item acts (the count is then 0).
bool confirmCountActs(int16_t& confirmCounter);

// The item under the cursor is lit while idle and blinks with a period of 4 frames while the
// confirm count runs.
bool itemLit(bool underCursor, int32_t confirmCounter);

// (value + step) wrapped into 0..modulus-1, negatives included; 0 for a modulus below 1.
int wrapStep(int value, int step, int modulus);

// A key that leaves a scene acts only on a fresh press seen by that scene: one still held when
// the scene began, or held over from a dialog it opened, is ignored until released.
struct FreshKey {
    int keyCode;
    bool armed;  // the key was seen up during this scene
};
FreshKey freshKey(int keyCode);  // unarmed
// Call once per frame after readInput; true on a fresh press.
bool freshKeyPressed(FreshKey& key);
