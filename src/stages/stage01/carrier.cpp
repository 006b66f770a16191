// The stage opens on the deck of a carrier: the ship sits in its catapult with the flames off,
// the hatch opens, the catapult flings the ship off the bow with the launch flame while the
// scroll leaps forward, and the carrier falls behind. Once the view runs along the runway loop
// the carrier slows the scroll, lets the loop go and leaves.
#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage01/stage01.h"
#include "stages/stage_rules.h"
#include "world/math/visibility.h"

namespace {

constexpr double kDeckScroll = -4.8;  // the scroll the carrier keeps pace with
constexpr double kLaunchScroll = -12.0;
constexpr double kLaunchTargetScroll = -16.0;
constexpr double kCruiseTargetScroll = -1.0;
constexpr double kScrollAccel = 0.1;
constexpr int32_t kHatchOpensAt = 80;
constexpr int32_t kFlamesLit = 4;  // launch counts: the ship's flames stay off before this
constexpr int32_t kLaunchFlameFirst = 16;
constexpr int32_t kLaunchFlameLast = 66;
constexpr int32_t kCatapultFires = 64;
constexpr int32_t kLaunchOver = 3000;  // the frame count once the carrier has left the screen
constexpr int16_t kLaunchFlameMin = 10;
constexpr int16_t kLaunchFlameMax = 11;
constexpr int kJetSound = 2;
constexpr int kRunwayLoop = 0;
constexpr int32_t kHatchKind = 32;
constexpr int32_t kHatchLastImage = 3;
constexpr int32_t kHatchStepFrames = 5;

// Carrier fields: frame count in workInt1, launch count in workInt2. The hatch's open flag is
// its workShort, its frame count its workInt1.
void setUpCarrier(Enemy& e) {
    e.x -= 6.0;
    e.y = 0.0;
    e.velocityX = 0.0;
    e.removeMargin = -1;
    e.visibleMargin = 320;
    e.hitClass = 0;
    e.shadowOffset = 32;
    e.shadowScale = 0.9;
    game.ship.controlMode = 1;
    game.map.scrollSpeed = kDeckScroll;
    game.map.targetScrollSpeed = kDeckScroll;
    if (addExtraPart(0, 0, e, kHatchKind, nullptr, 0, -40.0, 0.0) < 0) return;
    e.state = kStateActive;
}

void holdShipFlames(const Enemy& e) {
    ShipState& ship = game.ship;
    const int32_t launches = e.workInt2;
    if (launches < kFlamesLit) {
        ship.jetFrame = ship.jetFrameMin = ship.jetFrameMax = -1;
        ship.shipAlpha = 0;
    } else if (launches <= kLaunchFlameLast) {
        ship.jetFrameMin = kLaunchFlameMin;
        ship.jetFrameMax = kLaunchFlameMax;
        if (launches == kLaunchFlameFirst) ship.jetFrame = kLaunchFlameMin;
    }
}

void launch(Enemy& e) {
    e.workInt1 += 1;
    if (isOffscreen(e.x, e.y, e.visibleMargin, -1)) {
        game.ship.controlMode = 0;
        e.workInt1 = kLaunchOver;
        return;
    }
    EnemyPart* hatch = listedPart(e, PartList::Over, 0);
    if (e.workInt1 == kHatchOpensAt && hatch != nullptr) hatch->workShort = 1;
    if (hatch != nullptr && hatch->imageIndex == kHatchLastImage) e.workInt2 += 1;
    holdShipFlames(e);
    if (e.workInt2 == kCatapultFires) {
        game.map.scrollSpeed = kLaunchScroll;
        game.map.targetScrollSpeed = kLaunchTargetScroll;
        requestStageSound(kJetSound);
    }
}

// It stays put on the screen at the deck scroll and falls behind as the scroll speeds up.
void keepPace(Enemy& e) {
    e.x += e.velocityX;
    e.velocityX = game.map.scrollSpeed - kDeckScroll;
    game.map.scrollAccel = kScrollAccel;
}

// A map without a runway has nothing to wait for.
void waitForRunwayLoop(Enemy& e) {
    if (game.map.loopStart[kRunwayLoop] >= 0 && !viewInsideLoop(kRunwayLoop)) return;
    game.map.targetScrollSpeed = kCruiseTargetScroll;
    releaseLoop(kRunwayLoop);
    e.state = kStateFree;
}

}  // namespace

void stage1Carrier(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUpCarrier(e);
    } else if (e.state == kStateActive) {
        if (e.workInt1 < kLaunchOver) launch(e);
        if (e.workInt1 < kLaunchOver) {
            keepPace(e);
        } else {
            waitForRunwayLoop(e);
        }
    }
}

void stage1CarrierHatch(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 64;
        p.state = kStateActive;
    }
    if (p.state != kStateActive) return;
    attachToOwner(p);
    if (p.workShort != 1) return;
    p.workInt1 += 1;
    if (p.workInt1 % kHatchStepFrames == 0 && p.imageIndex < kHatchLastImage) p.imageIndex += 1;
}
