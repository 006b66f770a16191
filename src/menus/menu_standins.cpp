// Stand-ins until the menus are built: a title screen that starts stage 1 on Enter and ends
// the program on Escape, a game-over screen that returns to the title, dialogs that cancel.
#include "audio/sound.h"
#include "input/buttons.h"
#include "input/input.h"
#include "menus/menus.h"
#include "shell/game_globals.h"
#include "platform/platform.h"
#include "shell/presentation.h"
#include "world/draw/text.h"

namespace {

// The title backdrop with the logo and the start prompt, under the fade that the logo left.
void drawTitleFrame(int backdrop, int logo) {
    drawBox(0, 0, 640, 480, makeColor(0, 0, 0), 1);
    drawImage(0, 0, backdrop, 1);
    drawImageRotated(540, 240, 1.0, 0.0, logo, 1, 0);
    if ((game.scene.sceneFrame / 32) % 2 == 0) drawTextLarge(300, 152, "PRESS ENTER", true);
    drawTextLarge(340, 136, "ESCAPE TO QUIT", false);
    if (game.scene.screenFade > 0) {
        setBlendMode(kBlendAlpha, game.scene.screenFade);
        drawBox(0, 0, 640, 480, makeColor(0, 0, 0), 1);
        setBlendMode(kBlendOpaque, 0);
    }
}

}  // namespace

uint8_t runTitleMenu() {
    game.scene.displayRestart = 0;
    game.scene.dataResetNotice = 0;
    game.scene.stageLoopEnd = 0;
    game.scene.sceneFrame = 0;
    const int backdrop = loadImage("data/titleback.bmp");
    const int logo = loadImage("data/titlelogo.png");
    uint8_t result = 1;
    for (;;) {
        readInput(false, true);
        if (keyCounter(kKeyReturn) == 1) {
            game.play.stage = 1;
            game.play.playMode = 0;
            game.play.practiceMode = 0;
            break;
        }
        if (keyCounter(kKeyEscape) == 1) {
            result = 0;
            break;
        }
        drawTitleFrame(backdrop, logo);
        updateSounds();
        if (!presentFrame()) {
            result = 0;
            break;
        }
        // The fade lifts after the frame was shown, so the first title frame is still dark.
        game.scene.screenFade =
            static_cast<int16_t>(game.scene.screenFade > 8 ? game.scene.screenFade - 8 : 0);
        game.scene.sceneFrame = advanceFrameCounter(game.scene.sceneFrame);
    }
    releaseHandle(backdrop);
    releaseHandle(logo);
    game.scene.screenFade = 0;
    return result;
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
