// The end of the game frame: the ship banks with its vertical motion, the exhaust flames
// flicker with the scroll speed, and the flames brighten back to full.
#include <algorithm>
#include <cstdlib>

#include "player/player.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "world/math/stepping.h"

namespace {

constexpr int16_t kTiltUp = 0;
constexpr int16_t kTiltLevel = 22;
constexpr int16_t kTiltDown = 44;
constexpr int16_t kEndingStage = 11;  // its own script banks the ship
constexpr int16_t kIdleFlameMax = 1;
constexpr int16_t kForcedIdleFlameMin = 5;
constexpr int16_t kForcedIdleFlameMax = 7;
constexpr int16_t kLargestFlameBase = 5;
constexpr int16_t kFlameRange = 2;
constexpr int16_t kAlphaStep = 8;

void bank() {
    ShipState& ship = game.ship;
    int16_t target = kTiltLevel;
    if (ship.playerY < ship.frameStartY) target = kTiltUp;
    if (ship.playerY > ship.frameStartY) target = kTiltDown;
    ship.tiltFrame = approachShort(1, ship.tiltFrame, target);
}

void setFlameRange() {
    ShipState& ship = game.ship;
    const double scrollSpeed = game.map.scrollSpeed;
    if (scrollSpeed == 0.0) {
        const bool forced = ship.forcedFlameSize >= 0;
        ship.jetFrameMin = forced ? kForcedIdleFlameMin : 0;
        ship.jetFrameMax = forced ? kForcedIdleFlameMax : kIdleFlameMax;
        return;
    }
    const int base = ship.forcedFlameSize >= 0 ? ship.forcedFlameSize
                                               : static_cast<int>(std::abs(scrollSpeed)) - 1;
    ship.jetFrameMin = static_cast<int16_t>(std::clamp<int>(base, 0, kLargestFlameBase));
    ship.jetFrameMax = static_cast<int16_t>(ship.jetFrameMin + kFlameRange);
}

// Every second frame the flame steps inside its range and turns back at either end.
void flicker() {
    ShipState& ship = game.ship;
    if (game.scene.sceneFrame % 2 != 0) return;
    ship.jetFrame = static_cast<int16_t>(ship.jetFrame + ship.jetStep);
    if (ship.jetFrame >= ship.jetFrameMax) {
        ship.jetFrame = ship.jetFrameMax;
        ship.jetStep = -1;
    } else if (ship.jetFrame <= ship.jetFrameMin) {
        ship.jetFrame = ship.jetFrameMin;
        ship.jetStep = 1;
    }
}

}  // namespace

void updatePlayerAnimation() {
    if (game.play.stage != kEndingStage) bank();
    setFlameRange();
    flicker();
    if (game.play.stage != kEndingStage) {
        game.ship.shipAlpha = approachShort(kAlphaStep, game.ship.shipAlpha, 255);
    }
}
