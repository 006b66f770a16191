// Stand-ins until the menus are built: a title screen that starts stage 1 on Enter and ends
// the program on Escape, a game-over screen that returns to the title, dialogs that cancel.
#include "input/buttons.h"
#include "input/input.h"
#include "menus/menus.h"
#include "shell/game_globals.h"
#include "shell/platform/platform.h"
#include "shell/presentation.h"

uint8_t runTitleMenu() {
    game.scene.displayRestart = 0;
    game.scene.dataResetNotice = 0;
    game.scene.stageLoopEnd = 0;
    game.scene.sceneFrame = 0;
    for (;;) {
        readInput(false, true);
        if (keyCounter(kKeyReturn) == 1) {
            game.play.stage = 1;
            game.play.playMode = 0;
            game.play.practiceMode = 0;
            return 1;
        }
        if (keyCounter(kKeyEscape) == 1) return 0;
        drawBox(0, 0, 640, 480, makeColor(0, 0, 0), 1);
        if (!presentFrame()) return 0;
    }
}

uint8_t runGameOverScreen(bool) {
    game.play.stage = 0;
    return 1;
}

uint8_t pauseSaveDialog() {
    return 1;
}

uint8_t pauseLoadDialog(bool& cancelled) {
    cancelled = true;
    return 1;
}
