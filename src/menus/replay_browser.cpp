// The replay browser: the saved replays by name; the chosen one is loaded for playback.
#include "audio/sound.h"
#include "input/input.h"
#include "menus/list_dialog.h"
#include "menus/menu_model.h"
#include "menus/menu_text.h"
#include "menus/menus.h"
#include "persist/replay_files.h"
#include "platform/platform.h"
#include "shell/game_globals.h"

namespace {

constexpr int16_t kRowsShown = 15;
constexpr int kTitleColumn = 13;
constexpr int kNothingColumn = 26;
constexpr int kTextY = 26;
constexpr int kNameY = 121;
constexpr int kFirstRowColumn = 58;
constexpr int kRowStep = 38;
constexpr int kNumberDigits = 4;  // right-aligned in 5 places
constexpr int kCursorX = 557;
constexpr int kCursorY = 32;
constexpr int kUnplayableY = 440;  // past the longest name listed

int16_t buildReplayList() {
    return static_cast<int16_t>(listReplayFiles());
}

void drawReplayList(int16_t topRow, int16_t cursor, int16_t count) {
    drawListText(kTitleColumn, kTextY, "REPLAY");
    if (count == 0) {
        drawListText(kNothingColumn, kTextY, "NOTHING");
        return;
    }
    for (int r = 0; r < kRowsShown && topRow + r < count; ++r) {
        const int index = topRow + r;
        const int column = kFirstRowColumn + kRowStep * r;
        if (index == cursor)
            drawImage(kCursorX - kRowStep * r, kCursorY, game.images.common.cursorImage, 1);
        drawListNumber(column, kTextY, index + 1, kNumberDigits);
        if (!replayList.playable[index]) drawListText(column, kUnplayableY, "BAD");
        drawListText(column, kNameY, replayList.names[index]);
    }
}

}  // namespace

uint8_t replayBrowser(bool& cancelled) {
    cancelled = true;
    const int16_t count = buildReplayList();
    int16_t cursor = 0;
    int16_t topRow = 0;
    int16_t framesShown = 0;
    for (;;) {
        readInput(false, true);
        cursor = menuCursor(cursor, 0, count);
        bool done = false;
        if (framesShown >= kDialogInputFrom) {
            topRow = keepCursorVisible(cursor, topRow, kRowsShown);
            drawReplayList(topRow, cursor, count);
            const bool cancel = dialogCancelPressed();
            if (confirmPressed() && !cancel) {
                // A file that cannot be played (a refused difficulty, gone since the listing)
                // is answered like a cancel, and so is a confirm with nothing listed.
                if (count > 0 && readReplayFile(replayList.names[cursor]) == ReplayRead::kLoaded) {
                    requestEffect(kOkEffect);
                    cancelled = false;
                    done = true;
                } else if (count == 0) {
                    requestEffect(kCancelEffect);
                    done = true;
                } else {
                    requestEffect(kCancelEffect);
                }
            } else if (cancel) {
                requestEffect(kCancelEffect);
                done = true;
            }
        }
        countDialogFrame(framesShown);
        if (!finishDialogFrame()) return 0;
        if (done) return 1;
    }
}
