// Drawing the ship: its pods, the two exhaust flames and the hull at its banking frame.
#include <algorithm>
#include <cmath>

#include "player/player.h"
#include "player/sprite_draw.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "platform/platform.h"
#include "world/math/visibility.h"

namespace {

constexpr int16_t kEndingStage = 11;
constexpr double kDockedTolerance = 1.6;
constexpr int16_t kPodTurn = 256;  // pods are painted upright and drawn a quarter turn
constexpr int16_t kWreckBurningFrames = 64;
constexpr int kBankFrames = 9;  // then the landing frames of the ending
constexpr int kShipFrames = 14;

int shipImage(int frame) {
    const CommonImages& images = game.images.common;
    return frame < kBankFrames ? images.shipFrames[frame]
                               : images.shipBankFrames[frame - kBankFrames];
}

// Flame offsets (back, out to each side) by sprite frame: the nozzles move as the ship banks
// and as it settles in the landing frames.
struct FlameOffset {
    double back;
    double side;
};
constexpr FlameOffset kFlameOffset[kShipFrames] = {
    {26, 2}, {26, 3}, {26, 4}, {26, 5}, {26, 6}, {26, 5}, {26, 4},
    {26, 3}, {26, 2}, {24, 6}, {22, 6}, {21, 6}, {20, 6}, {19, 6},
};

void drawPods() {
    const ShipState& ship = game.ship;
    if (game.play.stage == kEndingStage) return;
    const int cell = game.scene.sceneFrame / 3 % 4;
    for (int pod = 0; pod < 2; ++pod) {
        if (game.play.values.weaponLevel[pod] <= 0) continue;
        const bool docked = std::abs(ship.optionX[pod] - (ship.playerX - 8.0)) < kDockedTolerance &&
                            std::abs(ship.optionY[pod] - ship.playerY) < kDockedTolerance;
        if (docked) continue;
        const int kind = std::clamp<int>(game.play.values.weaponKind[pod], 0, 2);
        const int handle = game.images.common.podFrames[kind][cell];
        const bool mirror = pod == 1;
        drawWorldSprite(handle, ship.optionX[pod], ship.optionY[pod], 100.0, kPodTurn, kBlendOpaque,
                        0, mirror);
        if (ship.optionFlash[pod] > 0) {
            drawWorldSprite(handle, ship.optionX[pod], ship.optionY[pod], 100.0, kPodTurn,
                            kBlendAdd, ship.optionFlash[pod], mirror);
        }
    }
}

void drawFlames(int frame) {
    const ShipState& ship = game.ship;
    if (ship.jetFrame < 0 || ship.jetFrame >= 12) return;
    const FlameOffset offset = kFlameOffset[frame];
    const int handle = game.images.common.shipJet[ship.jetFrame];
    const double x = ship.playerX - offset.back;
    for (double side : {-offset.side, offset.side}) {
        drawWorldSprite(handle, x, ship.playerY + side, 100.0, 0, kBlendAdd, ship.shipAlpha);
    }
}

// Hidden by its control mode, or blinking off this frame.
bool shipHidden() {
    const ShipState& ship = game.ship;
    return ship.controlMode == 2 || (ship.blinkTimer > 0 && ship.blinkTimer % 2 == 1);
}

int hullFrame() {
    return std::clamp(game.ship.tiltFrame / 5, 0, kShipFrames - 1);
}

}  // namespace

void drawPlayer() {
    const ShipState& ship = game.ship;
    if (shipHidden()) return;
    drawPods();
    if (ship.deathExplosionTimer >= kWreckBurningFrames) return;
    const int frame = hullFrame();
    drawFlames(frame);
    drawWorldSprite(shipImage(frame), ship.playerX, ship.playerY, 100.0, 0, kBlendOpaque, 0);
}

void drawShipShadow() {
    const ShipState& ship = game.ship;
    if (shipHidden() || ship.deathExplosionTimer >= kWreckBurningFrames) return;
    drawWorldSprite(shipImage(hullFrame()), ship.playerX - ship.shipShadowOffset,
                    ship.playerY + ship.shipShadowOffset, ship.shipShadowScale * 100.0, 0,
                    kBlendOpaque, 0);
}
