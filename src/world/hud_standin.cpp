// Stand-in until the HUD is built: the pause shows as a dimmed frame, nothing else is drawn.
#include "shell/game_globals.h"
#include "shell/platform/platform.h"
#include "world/hud.h"

void drawShakeBorders() {}

void drawHud(int) {
    if (!game.scene.paused) return;
    setBlendMode(kBlendAlpha, 128);
    drawBox(0, 0, 640, 480, makeColor(0, 0, 0), 1);
    setBlendMode(kBlendOpaque, 0);
}

void drawWorld(int pauseWait) {
    drawShakeBorders();
    drawHud(pauseWait);
}
