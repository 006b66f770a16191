/*
 * Every screen test goes through toScreenX and toScreenY, which add the shake; the field tests use
 * world coordinates alone.
 */
#include "world/math/visibility.h"

#include "shell/game_globals.h"

int toScreenX(double worldX) {
    return static_cast<int>(worldX + 320.0 + game.shake.shakeX);
}

int toScreenY(double worldY) {
    // Screen y is world y plus 560 plus cameraY: with cameraY at -320, as a restart sets it, and
    // no shake, world y 0 lands on row 240, the screen's middle.
    return static_cast<int>(worldY + 560.0 + game.ship.cameraY + game.shake.shakeY);
}

bool isOffscreenX(double worldX, int margin) {
    if (margin < 0) return false;
    const int x = toScreenX(worldX);
    return x < -margin || x > 640 + margin;
}

bool isOffscreenY(double worldY, int margin) {
    if (margin < 0) return false;
    const int y = toScreenY(worldY);
    return y < -margin || y > 480 + margin;
}

bool isOffscreen(double worldX, double worldY, int marginX, int marginY) {
    if (marginX < 0) return false;
    // A negative marginX skips the y test as well.
    return isOffscreenX(worldX, marginX) || isOffscreenY(worldY, marginY < 0 ? marginX : marginY);
}

bool isOffscreenScreenPos(int screenX, int screenY, int marginX, int marginY) {
    if (marginX < 0) return false;
    if (marginY < 0) marginY = marginX;
    return screenX < -marginX || screenX > 640 + marginX || screenY < -marginY ||
           screenY > 480 + marginY;
}

bool isOutsideFieldX(double worldX, double worldY, int marginX, int marginY) {
    if (marginX < 0) return false;
    // x beyond ±(320 + marginX) counts as outside without testing y.
    if (worldX < -320.0 - marginX || worldX > 320.0 + marginX) return true;
    return isOutsideFieldY(worldY, marginY < 0 ? marginX : marginY);
}

bool isOutsideFieldY(double worldY, int margin) {
    if (margin < 0) return false;
    return worldY < -400.0 - margin || worldY > 400.0 + margin;
}
