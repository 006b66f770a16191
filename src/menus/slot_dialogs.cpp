// The load and save dialogs over the save-slot list.
#include "audio/sound.h"
#include "input/input.h"
#include "menus/list_dialog.h"
#include "menus/menu_model.h"
#include "menus/menu_text.h"
#include "menus/menus.h"
#include "menus/slot_list.h"
#include "platform/platform.h"
#include "shell/game_globals.h"

namespace {

// Choosing moves to the overwrite question for a used slot, or straight to saved. The question
// either saves or goes back to choosing.
enum SaveState { kChoosing, kAskingOverwrite, kSaved };
// Also used as the exit value: a cancel sets exitCounter to it, so the loop ends after that frame.
constexpr int16_t kSavedShownFrames = 64;  // about a second with the updated list
constexpr int16_t kYes = 0;
constexpr int16_t kNo = 1;
// Positional: picture at 320,80, question at column 219 and y 170, YES at column 255, NO at column
// 279, answers at y 200 and the marker at y 180.
constexpr YesNoLayout kOverwriteQuestion = {320, 80, "Overwrite", 219, 170, 255, 279, 200, 180};

struct SaveDialog {
    SaveState state;
    int16_t cursor;
    int16_t topRow;
    int16_t framesShown;  // frames of the dialog, up to 8: drawn from the third
    int16_t stateFrames;  // frames in the current state, up to 8: input from the third
    int16_t chosenEntry;
    // The list cursor to restore after the question or the save.
    int16_t previousCursor;
    int16_t exitCounter;
    int32_t picture;
};

// stateFrames is reset, so each new state ignores confirms and cancels for its first two frames.
void enterState(SaveDialog& dialog, SaveState state, int16_t cursor) {
    dialog.state = state;
    dialog.cursor = cursor;
    dialog.stateFrames = 0;
}

void saveChosenSlot(SaveDialog& dialog) {
    writeSaveSlot(slotOfEntry(dialog.chosenEntry, true));
    // The list is rebuilt before the saved frames, so they show the slot just written.
    buildSlotList(true);
    requestEffect(kOkEffect);
    enterState(dialog, kSaved, dialog.previousCursor);
}

void stepChoosing(SaveDialog& dialog) {
    // The cursor wraps over kSaveListEntries, while scrolling uses kSlotRowsShown.
    dialog.cursor = menuCursor(dialog.cursor, 0, kSaveListEntries);
    if (dialog.stateFrames < kDialogInputFrom) return;
    dialog.topRow = keepCursorVisible(dialog.cursor, dialog.topRow, kSlotRowsShown);
    if (dialogCancelPressed()) {
        requestEffect(kCancelEffect);
        dialog.exitCounter = kSavedShownFrames;
    } else if (confirmPressed()) {
        dialog.chosenEntry = dialog.cursor;
        dialog.previousCursor = dialog.cursor;
        if (slotList[dialog.cursor].slotUsed) {
            requestEffect(kOkEffect);
            // The question opens on NO.
            enterState(dialog, kAskingOverwrite, kNo);
        } else {
            saveChosenSlot(dialog);
        }
    }
}

void stepOverwriteQuestion(SaveDialog& dialog) {
    dialog.cursor = menuCursor(dialog.cursor, 0, 2);
    if (dialog.stateFrames < kDialogInputFrom) return;
    const bool cancel = dialogCancelPressed();
    // Only a confirm on YES saves. A confirm on NO, or a cancel, goes back to the list.
    if (confirmPressed() && !cancel && dialog.cursor == kYes) {
        saveChosenSlot(dialog);
    } else if (confirmPressed() || cancel) {
        requestEffect(kCancelEffect);
        enterState(dialog, kChoosing, dialog.previousCursor);
        // The list takes input at once on return, with no new two-frame wait.
        dialog.stateFrames = kDialogInputFrom;
    }
}

void drawLoadList(int16_t topRow, int16_t cursor) {
    drawSlotList(topRow, cursor, false);
}

// An empty slot takes no confirm; one that can no longer be read ends the dialog as cancelled.
RowChoice loadSlot(int16_t cursor) {
    // An empty slot stays without a sound.
    if (!slotList[cursor].slotUsed) return RowChoice::kStay;
    const bool loaded = readSaveSlot(slotOfEntry(cursor, false));
    requestEffect(loaded ? kOkEffect : kCancelEffect);
    // A read that fails ends the dialog as cancelled, with the cancel sound.
    return loaded ? RowChoice::kTaken : RowChoice::kCancelled;
}

void drawSaveDialog(const SaveDialog& dialog) {
    const bool choosing = dialog.state == kChoosing;
    // Outside choosing, -1 is passed as the list cursor.
    drawSlotList(dialog.topRow, choosing ? dialog.cursor : -1, true);
    // A confirm count of 0 keeps the answer under the cursor lit without blinking.
    if (dialog.state == kAskingOverwrite)
        drawYesNo(kOverwriteQuestion, dialog.picture, dialog.cursor, 0);
}

}  // namespace

uint8_t pauseLoadDialog(bool& cancelled) {
    buildSlotList(false);
    bool chosen = false;
    const uint8_t presented =
        runRowPicker(kLoadListEntries, kSlotRowsShown, drawLoadList, loadSlot, chosen);
    cancelled = !chosen;
    return presented;
}

uint8_t pauseSaveDialog() {
    buildSlotList(true);
    // Value-initialised: kChoosing, cursor 0 and every counter 0.
    SaveDialog dialog{};
    dialog.picture = loadImage("data/dialog_sav.png");
    uint8_t result = 1;
    while (dialog.exitCounter < kSavedShownFrames) {
        readInput(false, true);
        if (dialog.state == kChoosing) {
            stepChoosing(dialog);
        } else if (dialog.state == kAskingOverwrite) {
            stepOverwriteQuestion(dialog);
        } else {
            // The saved state counts frames up to kSavedShownFrames, then the loop ends.
            ++dialog.exitCounter;
        }
        if (dialog.framesShown >= kDialogInputFrom) drawSaveDialog(dialog);
        countDialogFrame(dialog.framesShown);
        countDialogFrame(dialog.stateFrames);
        if (!finishDialogFrame()) {
            result = 0;
            break;
        }
    }
    // The picture is released after a normal exit and after a failed presentation alike.
    releaseHandle(dialog.picture);
    return result;
}
