// The sunken hangars of the air base: a launch bay under a heavy sliding cover. The map places
// the bay; the bay lays its cover over itself. Once the pair is well down the screen the cover
// slides aside, away from the runway's centre line, and the bay sends up small craft one after
// another, each rising out of it before it climbs away. The open bay's launch cradle can be shot
// to stop the launches; the cover cannot be hurt. The bay's variant is how many craft it holds:
// 0 three, 1 five (any other value three).
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/kinds/kind_build.h"
#include "shell/game_globals.h"
#include "stages/stage03/stage03.h"
#include "stages/stage03/stage03_kinds.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/stepping.h"

namespace {

constexpr double kHalfSize = 128.0;
constexpr double kEdgeEntryX = 320.0 + kHalfSize;
constexpr double kOpensBelowX = 250.0;  // both open once this far into the screen
constexpr double kSlideSpeed = 2.0;
constexpr double kSlideDistance = 200.0;
constexpr int32_t kFirstLaunchAt = 70;  // frames after the cover starts to slide
constexpr int32_t kLaunchEvery = 36;
constexpr int32_t kCraftHeld[] = {3, 5};
constexpr int32_t kCradleHitPointBase = 320;
constexpr HitCircle kCradle[] = {{44, 0, 0}};
constexpr int16_t kScorched = 110;
constexpr int16_t kRuinState = 4;
constexpr int32_t kTowardThePlayer = 512;

// A map placement names the piece's first column; a piece laid by another keeps its place.
void setUpGroundPiece(Enemy& e) {
    if (e.placedFromMap == 1) e.x = e.entryEdge == -1 ? kEdgeEntryX : e.x + kHalfSize;
    e.imageIndex = 0;
    e.drawAngle = 0;
    e.visibleMargin = static_cast<int16_t>(kHalfSize);
    e.removeMargin = static_cast<int16_t>(kHalfSize * 2);
    e.ignoreTerrain = 1;
    e.hitClass = 0;
    e.placedFromMap = 0;
}

bool opening(const Enemy& e) {
    return e.x < kOpensBelowX;
}

int32_t craftHeld(const Enemy& bay) {
    const int32_t variant = generatorVariant(bay);
    return variant >= 0 && variant < 2 ? kCraftHeld[variant] : kCraftHeld[0];
}

// Bay fields: its variant in workShort2, frames since it began to open in workInt1, craft sent
// in workInt2.
void setUpBay(Enemy& e) {
    e.workShort2 = e.imageIndex;
    setUpGroundPiece(e);
    setEnemyHitPoints(e.rankAtSpawn, e, kCradleHitPointBase);
    setHitCircles(e, kCradle);
    spawnChildEnemy(kHangarCoverCode, e.x, e.y, 0, 0, e.mapColumn, e.mapRow);
    e.state = kStateActive;
}

void runBay(Enemy& e) {
    moveWithGround(e.x);
    if (!opening(e)) return;
    e.workInt1 += 1;
    if (e.workInt1 < kFirstLaunchAt) return;
    e.hitClass = 3;  // the cradle lies open
    if (e.workInt2 >= craftHeld(e) || (e.workInt1 - kFirstLaunchAt) % kLaunchEvery != 0) return;
    spawnChildEnemy(kSmallCraftCode, e.x, e.y, kTowardThePlayer, kCraftFromBay);
    e.workInt2 += 1;
}

void wreckBay(Enemy& e) {
    explodeLarge(true, true, e.x, e.y, 0);
    e.brightness = kScorched;
    e.hitClass = 0;
    e.state = kRuinState;
}

}  // namespace

void stage3HangarBay(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUpBay(e);
    } else if (e.state == kStateActive) {
        runBay(e);
    } else if (e.state == kStateDestroyed) {
        wreckBay(e);
    } else if (e.state == kRuinState) {
        moveWithGround(e.x);
    }
}

// Cover fields: where it slides to in workReal1.
void stage3HangarCover(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUpGroundPiece(e);
        e.shadowOffset = 4;
        e.workReal1 = e.y + (e.y < 0.0 ? -kSlideDistance : kSlideDistance);
        e.state = kStateActive;
        return;  // it keeps step with the bay, which laid it this frame and has not moved yet
    }
    if (e.state != kStateActive) return;
    moveWithGround(e.x);
    if (opening(e)) e.y = approach(e.y, kSlideSpeed, e.workReal1);
}
