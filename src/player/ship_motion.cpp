// The movement block of the game frame: the pods follow the ship, the ship moves under the
// direction inputs or the auto-pilot, and the camera follows it.
#include <algorithm>

#include "input/buttons.h"
#include "input/input.h"
#include "input/replay.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "world/math/stepping.h"

namespace {

constexpr double kShipSpeed = 5.2;
constexpr double kDiagonalDivisor = 1.41;
constexpr double kAutoPilotDiagonalStep = 3.687943262411348;
constexpr double kParkX = -160.0;
constexpr double kParkY = 0.0;
constexpr double kPodTrail = 8.0;    // pods sit this far behind the ship
constexpr double kPodSpread = 56.0;  // and this far to its sides in normal control
constexpr double kPodEasing = 0.25;
constexpr int16_t kPodFlashFade = 5;
constexpr int32_t kQuietSceneFrames = 30;
constexpr double kFieldHalfWidth = 320.0;
constexpr double kFieldHalfHeight = 400.0;
constexpr int kCameraSwing = 160;
constexpr double kCameraCentre = -320.0;

bool directionHeld(int direction) {
    return gameButtonCounter(direction) > 0;
}

void movePods() {
    ShipState& ship = game.ship;
    for (int pod = 0; pod < 2; ++pod) {
        ship.optionFlash[pod] = approachShort(kPodFlashFade, ship.optionFlash[pod], 0);
        const double dockX = ship.playerX - kPodTrail;
        if (game.play.values.weaponLevel[pod] == 0) {
            ship.optionX[pod] = dockX;
            ship.optionY[pod] = ship.playerY;
            continue;
        }
        double targetY = ship.playerY;
        if (ship.controlMode == 0) targetY += pod == 0 ? -kPodSpread : kPodSpread;
        ship.optionX[pod] += kPodEasing * (dockX - ship.optionX[pod]);
        ship.optionY[pod] += kPodEasing * (targetY - ship.optionY[pod]);
    }
}

// Keeps one axis inside the field by its margin; a blocked axis loses its step.
void keepInside(double& position, double& step, double halfSize, int16_t margin) {
    const double limit = halfSize - margin;
    if (position <= -limit) {
        position = -limit;
        step = 0.0;
    } else if (position >= limit) {
        position = limit;
        step = 0.0;
    }
}

// The game's up is +x, the way the stage scrolls and the ship fires, and its right is +y; up
// wins over down and left over right.
void steerByInput() {
    ShipState& ship = game.ship;
    ship.playerVX = directionHeld(kPadUp)     ? kShipSpeed
                    : directionHeld(kPadDown) ? -kShipSpeed
                                              : 0.0;
    ship.playerVY = directionHeld(kPadLeft)    ? -kShipSpeed
                    : directionHeld(kPadRight) ? kShipSpeed
                                               : 0.0;
    if (ship.playerVX != 0.0 && ship.playerVY != 0.0) {
        ship.playerVX /= kDiagonalDivisor;
        ship.playerVY /= kDiagonalDivisor;
    }
    ship.playerX += ship.playerVX;
    ship.playerY += ship.playerVY;
    keepInside(ship.playerX, ship.playerVX, kFieldHalfWidth, ship.playerMarginX);
    keepInside(ship.playerY, ship.playerVY, kFieldHalfHeight, ship.playerMarginY);
}

void flyToParking() {
    ShipState& ship = game.ship;
    if (game.map.stageEndCounter < 1) return;
    const bool offBoth = ship.playerX != kParkX && ship.playerY != kParkY;
    const double step = offBoth ? kAutoPilotDiagonalStep : kShipSpeed;
    ship.playerX = approach(ship.playerX, step, kParkX);
    ship.playerY = approach(ship.playerY, step, kParkY);
}

}  // namespace

void updatePlayer() {
    movePods();
    const ShipState& ship = game.ship;
    if (ship.playerAlive == 0 || game.scene.sceneFrame < kQuietSceneFrames) return;
    if (ship.controlMode == 0) steerByInput();
    if (ship.controlMode == 1) flyToParking();
}

void updateCamera() {
    ShipState& ship = game.ship;
    const double reach = kFieldHalfHeight - ship.playerMarginY;
    const int swing = static_cast<int>(ship.playerY / reach * -1.0 * kCameraSwing);
    ship.cameraY = std::clamp(swing, -kCameraSwing, kCameraSwing) + kCameraCentre;
}
