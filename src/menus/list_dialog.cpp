/*
 * Implements the shared dialog pieces: the cancel test, the end of a dialog frame, the row picker
 * and its scroll rule. Each runRowPicker frame reads input and moves the cursor. From frame
 * kDialogInputFrom on, it also scrolls with keepCursorVisible, draws through drawRows and sends a
 * cancel or confirm to its own answer or to chooseRow. Every frame ends in finishDialogFrame, and
 * a false result there ends the picker with 0.
 */
#include "menus/list_dialog.h"

#include "audio/sound.h"
#include "input/buttons.h"
#include "input/input.h"
#include "menus/menu_model.h"
#include "menus/menu_text.h"
#include "shell/game_globals.h"
#include "shell/presentation.h"

bool dialogCancelPressed() {
    // Any stage from 1 on counts as a game running under the dialog.
    const bool inGame = game.play.stage >= 1;
    return keyCounter(kKeyEscape) == 1 || padCounter(game.options.padConfig[kPadBomb]) == 1 ||
           (!inGame && keyCounter(game.options.keyConfig[kKeyButtonReset]) == 1);
}

bool finishDialogFrame() {
    drawWriteReport();
    updateSounds();
    if (presentFrame()) return true;
    game.scene.stageLoopEnd = 1;
    game.play.stage = 0;
    return false;
}

uint8_t runRowPicker(int16_t count, int16_t rowsShown, void (*drawRows)(int16_t, int16_t),
                     RowChoice (*chooseRow)(int16_t), bool& chosen) {
    chosen = false;
    int16_t cursor = 0;
    int16_t topRow = 0;
    int16_t framesShown = 0;
    for (;;) {
        readInput(false, true);
        // The cursor follows up/down from the first frame, even before rows are drawn or confirms
        // are read.
        cursor = menuCursor(cursor, 0, count);
        RowChoice choice = RowChoice::kStay;
        if (framesShown >= kDialogInputFrom) {
            topRow = keepCursorVisible(cursor, topRow, rowsShown);
            drawRows(topRow, cursor);
            if (dialogCancelPressed()) {
                requestEffect(kCancelEffect);
                choice = RowChoice::kCancelled;
            } else if (confirmPressed()) {
                choice = chooseRow(cursor);
            }
        }
        // The frame is presented before the choice is returned, so a sound requested this frame
        // goes out with it. A failed presentation returns 0 even after a row was taken, and chosen
        // then stays false.
        countDialogFrame(framesShown);
        if (!finishDialogFrame()) return 0;
        if (choice != RowChoice::kStay) {
            chosen = choice == RowChoice::kTaken;
            return 1;
        }
    }
}

int16_t keepCursorVisible(int16_t cursor, int16_t topRow, int16_t rowsShown) {
    // Example: with 15 rows shown, topRow 0 and cursor 20, the top becomes 6, so rows 6..20 are
    // shown and the cursor is on the last one.
    if (cursor >= topRow + rowsShown) return static_cast<int16_t>(cursor - rowsShown + 1);
    if (cursor < topRow) return cursor;
    return topRow;
}
