// The ion crawler: a slow, heavily armoured tracked gun that follows the map's path cells. Its
// turret tracks the player; before each burst the coils light up (turret variant 1) for a
// moment, then three ion shots follow each other down the same line, so stepping aside while
// the coils glow is enough. Destroyed, it leaves its burnt-out hull on the ground.
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/ground_movement.h"
#include "enemies/kinds/kind_build.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage03/gun_bursts.h"
#include "stages/stage03/stage03.h"
#include "stages/stage03/stage03_kinds.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"

namespace {

constexpr HitCircle kHull[] = {{38, 0, 0}};
constexpr int32_t kHitPointBase = 360;
constexpr double kPlacedAhead = 48.0;
constexpr double kCruise = 0.5;
constexpr double kTurning = 0.2;
constexpr int16_t kWreckImage = 1;
constexpr int16_t kHullLeft = 4;

constexpr int32_t kTurretKind = 31;
enum TurretLook : int32_t { kCoilsDark = 0, kCoilsLit = 1 };
constexpr double kTurretAt = -6.0;
constexpr double kTurretTurn = 1.6;
constexpr int32_t kTurretMix = 70;
constexpr ChargedBurst kBurst = {40, 3, 6, 30.0, 1.9, 5.0, kCoilsLit, kCoilsLit, kCoilsDark};

void setUp(Enemy& e) {
    placeOnGround(kPlacedAhead, 0.0, e);
    startOnPath(e);
    setUpBody(e, kHitPointBase, kHull, 48, 96);
    e.hitClass = 3;
    e.imageIndex = 0;
    e.shadowOffset = 3;
    const PartPlacement turret[] = {
        {PartList::Over, 0, kTurretKind, kCoilsDark, kTurretAt, 0.0, e.drawAngle, kOnOwner}};
    addPartsFromTable(e, turret);
}

void runTurret(EnemyPart& p) {
    attachToOwner(p);
    applyRecoil(p);
    if (burstRunning(p)) {
        stepBurst(p, kBurst);
        return;
    }
    turnTowardPlayer(p, kTurretTurn);
    if (fireSuppressedNearPlayer(p.x, p.y)) p.fireTimer = 0;
    if (partFireReady(kTurretMix, p, 60, 20, p.rankAtSpawn)) startCharge(p, kBurst);
}

}  // namespace

void stage3Crawler(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUp(e);
    } else if (e.state == kStateActive) {
        crawlAlongPath(e, kCruise, kTurning);
    } else if (e.state == kStateDestroyed) {
        explodeMedium(0, true, true, e.x, e.y);
        e.imageIndex = kWreckImage;
        e.hitClass = 0;
        e.state = kHullLeft;
    } else if (e.state == kHullLeft) {
        moveWithGround(e.x);
    }
}

void stage3CrawlerTurret(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 32;
        p.hitClass = 0;
        p.imageIndex = kCoilsDark;
        p.state = kStateActive;
    }
    if (p.state == kStateActive) {
        runTurret(p);
    } else if (p.state == kStateDestroyed) {
        p.state = kStateFree;
    }
}
