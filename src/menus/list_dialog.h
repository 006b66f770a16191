// What the replay browser and the save and load dialogs share: their cancel keys, the end of
// each dialog frame, and the scrolling of a list that keeps the cursor in view.
#pragma once

#include <cstdint>

// A dialog takes input from its third frame, so the press that opened it cannot also choose.
constexpr int16_t kDialogInputFrom = 2;
constexpr int16_t kDialogFramesCap = 8;

// Escape, the BOMB pad input or (only outside a game) the RESET key, pressed this frame. In a
// dialog opened from the pause RESET is no cancel: cancelling must never throw a game away.
bool dialogCancelPressed();

// Sounds and presentation at the end of a dialog frame; false when the program must stop, with
// the stage loop told to end.
bool finishDialogFrame();

// The first row shown so that the cursor stays among the rows shown.
int16_t keepCursorVisible(int16_t cursor, int16_t topRow, int16_t rowsShown);

// Counts a dialog's frames up to kDialogFramesCap.
inline void countDialogFrame(int16_t& framesShown) {
    if (framesShown < kDialogFramesCap) ++framesShown;
}
