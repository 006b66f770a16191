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

// What a confirm on a row did: nothing (the dialog stays), took the row, or ended the dialog
// as cancelled.
enum class RowChoice { kStay, kTaken, kCancelled };

// A dialog that picks one of count rows, rowsShown of them in view: drawRows(topRow, cursor)
// draws each frame from the third, chooseRow(cursor) answers a confirm (with its own sound). A
// cancel ends it with the cancel sound. Returns the last presentFrame result; chosen is true
// when a row was taken.
uint8_t runRowPicker(int16_t count, int16_t rowsShown, void (*drawRows)(int16_t, int16_t),
                     RowChoice (*chooseRow)(int16_t), bool& chosen);

// Counts a dialog's frames up to kDialogFramesCap.
inline void countDialogFrame(int16_t& framesShown) {
    if (framesShown < kDialogFramesCap) ++framesShown;
}
