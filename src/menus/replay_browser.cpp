// The replay browser: the saved replays by name; the chosen one is loaded for playback.
#include "audio/sound.h"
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

void drawReplayList(int16_t topRow, int16_t cursor) {
    const int count = replayList.count;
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

// A file that cannot be played (a refused difficulty, gone since the listing) is answered
// like a cancel but keeps the list open; a confirm with nothing listed ends it as cancelled.
RowChoice loadReplay(int16_t cursor) {
    const bool loaded =
        replayList.count > 0 && readReplayFile(replayList.names[cursor]) == ReplayRead::kLoaded;
    requestEffect(loaded ? kOkEffect : kCancelEffect);
    if (loaded) return RowChoice::kTaken;
    return replayList.count == 0 ? RowChoice::kCancelled : RowChoice::kStay;
}

}  // namespace

uint8_t replayBrowser(bool& cancelled) {
    const auto count = static_cast<int16_t>(listReplayFiles());
    bool chosen = false;
    const uint8_t presented = runRowPicker(count, kRowsShown, drawReplayList, loadReplay, chosen);
    cancelled = !chosen;
    return presented;
}
