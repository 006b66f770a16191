/*
 * Two checks enemy code makes before firing: one on distance from the ship and the weapons' reach,
 * the other on scene age and a screen-edge inset.
 */
#include "world/math/fire_hold.h"

#include <cmath>

#include "shell/game_globals.h"
#include "world/math/visibility.h"

bool fireSuppressedNearPlayer(double x, double y) {
    const double dx = x - game.ship.playerX;
    const double dy = y - game.ship.playerY;
    if (std::sqrt(dx * dx + dy * dy) < 64.0) return true;
    const int16_t* level = game.play.values.weaponLevel;
    // Reach grows by 20 pixels per weapon level: levels 2 and 3 hold fire left of x = -100.
    return x < -20.0 * (level[0] + level[1]);
}

bool fireBlocked(double x, double y, int16_t inset) {
    if (game.scene.sceneFrame < 128) return true;
    const int sx = toScreenX(x);
    const int sy = toScreenY(y);
    return sx < inset || sx > 640 - inset || sy < inset || sy > 480 - inset;
}
