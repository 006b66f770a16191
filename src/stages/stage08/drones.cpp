// The cave drones: small bat-winged machines that swarm down the shaft in a weave, beating
// their wings (four frames), each firing one aimed shot as it passes the upper third of the
// field, so a swarm is a spread of single shots to slip between rather than a stream.
#include <cmath>
#include <numbers>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/kinds/kind_build.h"
#include "shell/game_globals.h"
#include "stages/stage08/stage08.h"
#include "stages/stage08/stage08_kinds.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"

namespace {

constexpr HitCircle kDroneCircle[] = {{14, 0, 0}};
constexpr int32_t kHitPointBase = 30;
constexpr double kCruise = 2.6;
constexpr double kWeaveWidth = 2.2;  // pixels a frame across its path at the widest
constexpr double kWeavePeriod = 90.0;
constexpr double kFireFromX = 200.0;
constexpr double kShotSpeed = 2.4;
constexpr int32_t kWingFrames = 4;

void setUp(Enemy& e) {
    if (e.placedFromMap != 0) placeAtMapEdge(24.0, e);
    setUpBody(e, kHitPointBase, kDroneCircle, 24, 64);
    e.hitClass = 2;
    e.imageIndex = 0;
    e.speed = kCruise;
    // The weave's side comes from where it enters, so a pair entering apart mirror each other.
    e.workReal1 = e.y < 0.0 ? 1.0 : -1.0;
    castFlyingShadow(e);
    e.state = kStateActive;
}

void fly(Enemy& e) {
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    const double weave = e.workReal1 * kWeaveWidth *
                         std::sin(2.0 * std::numbers::pi * e.age / kWeavePeriod);
    e.x += e.velocityX;
    e.y += e.velocityY + weave;
    e.drawAngle = static_cast<int16_t>(angleIndex(e.direction));
    e.imageIndex = static_cast<int16_t>((e.age / 3) % kWingFrames);
    if (e.workInt1 == 0 && e.x < kFireFromX && !fireBlocked(e.x, e.y, 8) &&
        !fireSuppressedNearPlayer(e.x, e.y)) {
        const ShipState& ship = game.ship;
        fireBullet(kCaveAimedShot, e.x, e.y, kShotSpeed,
                   aimAngle(e.x, e.y, ship.playerX, ship.playerY), kCaveShotMargin);
        e.workInt1 = 1;
    }
    removeWhenAllOutside(e);
}

}  // namespace

void stage8Enemy28(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUp(e);
    } else if (e.state == kStateActive) {
        fly(e);
    } else if (e.state == kStateDestroyed) {
        explodeSmall(1, true, false, e.x, e.y);
        e.state = kStateFree;
    }
}
