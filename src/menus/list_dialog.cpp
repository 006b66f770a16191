#include "menus/list_dialog.h"

#include "audio/sound.h"
#include "input/buttons.h"
#include "input/input.h"
#include "menus/menu_text.h"
#include "shell/game_globals.h"
#include "shell/presentation.h"

bool dialogCancelPressed() {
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

int16_t keepCursorVisible(int16_t cursor, int16_t topRow, int16_t rowsShown) {
    if (cursor >= topRow + rowsShown) return static_cast<int16_t>(cursor - rowsShown + 1);
    if (cursor < topRow) return cursor;
    return topRow;
}
