// The player's carrier: it comes in from ahead, slows over the ship until it rests over the
// ground, takes the ship on board while the ship folds its wings and its flames die, then
// speeds off ahead with the ship riding on its deck. The staff roll waits while it is there.
#include <algorithm>
#include <cmath>

#include "enemies/enemy.h"
#include "shell/game_globals.h"
#include "stages/ending/ending.h"
#include "stages/ending/staff_roll.h"
#include "stages/stage_rules.h"
#include "world/math/stepping.h"

namespace {

constexpr double kEntryX = 800.0;
constexpr double kLeftX = 800.0;  // ahead of the screen: gone
constexpr int16_t kVisibleMargin = 320;
constexpr int16_t kShadowOffset = 32;
constexpr double kShadowScale = 0.9;
constexpr double kApproachSpeed = -1.6;
constexpr double kScrollAccel = 0.001;
constexpr double kSkyModeReach = 280.0;  // the ground gives way to the sky as it comes close
constexpr double kSkyModeLead = 40.0;
constexpr double kDeckLead = 110.0;  // where on its deck the ship comes down
constexpr double kDeckReach = 8.0;
constexpr double kDockingScroll = -0.5;
constexpr double kSpeedStep = 0.05;
constexpr int32_t kShadowStepFrames = 4;
constexpr int16_t kShadowOnDeck = 2;
constexpr int32_t kDockingFrames = 128;
constexpr int16_t kLandingFrameFirst = 45;  // the ship's tilt frames from here on fold its wings
constexpr int16_t kLandingFrameLast = 65;
constexpr int16_t kFlameFade = 4;
constexpr double kLeavingSpeed = 4.8;
constexpr double kAfterScroll = -0.25;
constexpr int32_t kJetKind = 24;

constexpr PartPlacement kJets[] = {
    {PartList::Under, 0, kJetKind, 0, -320.0, -20.0, 0, kOnOwner},
    {PartList::Under, 1, kJetKind, 0, -320.0, 20.0, 0, kOnOwner},
};

// Carrier fields: the phase in workShort, the docking count in workInt1 (0 until it rests over
// the ground), the ship's place on the deck in workReal1.
bool setUp(Enemy& e) {
    e.x = kEntryX;
    e.y = 0.0;
    e.velocityX = 0.0;
    e.velocityY = 0.0;
    e.removeMargin = -1;
    e.visibleMargin = kVisibleMargin;
    e.hitClass = 0;
    e.shadowOffset = kShadowOffset;
    e.shadowScale = kShadowScale;
    e.drawAngle = 0;
    if (!addPartsFromTable(e, kJets)) return false;
    e.velocityX = kApproachSpeed;
    game.map.scrollAccel = kScrollAccel;
    e.workShort = kCarrierApproaching;
    e.state = kStateActive;
    return true;
}

void approachShip(Enemy& e) {
    if (std::fabs(e.x - kDeckLead - game.ship.playerX) >= kDeckReach) return;
    e.workShort = kCarrierDocking;
    game.map.targetScrollSpeed = kDockingScroll;
}

void dock(Enemy& e) {
    ShipState& ship = game.ship;
    const double restingSpeed = -game.map.scrollSpeed;
    e.velocityX = approach(e.velocityX, kSpeedStep, restingSpeed);
    if (e.velocityX == restingSpeed && e.workInt1 == 0) e.workInt1 = 1;
    if (e.age % kShadowStepFrames == 0) {
        ship.shipShadowOffset = approachShort(1, ship.shipShadowOffset, kShadowOnDeck);
    }
    if (e.workInt1 > 0) e.workInt1 += 1;
    if (e.workInt1 > kDockingFrames) {
        e.workShort = kCarrierLeaving;
        e.workReal1 = ship.playerX - e.x;
    }
    const int16_t tilt = std::max(ship.tiltFrame, kLandingFrameFirst);
    ship.tiltFrame = approachShort(1, tilt, kLandingFrameLast);
    ship.shipAlpha = approachShort(kFlameFade, ship.shipAlpha, 0);
}

void leave(Enemy& e) {
    e.velocityX = approach(e.velocityX, kSpeedStep, kLeavingSpeed);
    game.ship.playerX = e.x + e.workReal1;
    if (e.x <= kLeftX) return;
    game.map.targetScrollSpeed = kAfterScroll;
    e.state = kStateFree;
}

}  // namespace

void endingCarrier(Enemy& e) {
    if (e.state == kStateSpawned && !setUp(e)) return;
    if (e.state != kStateActive) return;
    MapState& map = game.map;
    if (map.groundMode && std::fabs(e.x - kSkyModeLead - game.ship.playerX) < kSkyModeReach) {
        map.groundMode = 0;
    }
    if (e.workShort == kCarrierApproaching) {
        approachShip(e);
    } else if (e.workShort == kCarrierDocking) {
        dock(e);
    } else {
        leave(e);
    }
    holdStaffRoll();
    e.x += e.velocityX + map.scrollSpeed;
}
