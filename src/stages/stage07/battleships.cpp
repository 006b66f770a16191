// The battleships in three sizes, as rows of one table: each sails along its course at its own
// slow speed while the fleet scrolls past, its guns firing. When the hull gives out it breaks in
// two: the halves drift apart and turn while blasts run along them, then burst.
#include <iterator>
#include <span>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage07/battleship.h"
#include "stages/stage07/orbit.h"
#include "stages/stage07/stage07.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/local_offset.h"
#include "world/math/random.h"

namespace {

constexpr PartList U = PartList::Under;
constexpr PartList O = PartList::Over;
// The engine flames stream back from the stern (-y), centred half their length behind it.

constexpr PartPlacement kSmallParts[] = {
    {U, 0, kCraftBoosterKind, 0, 0, -200, 768, kOnOwner},
    {O, 0, kBridgeKind, 0, 0, -40, 0, kOnOwner},
    {O, 1, kTurretKind, kTwinGun, 0, 70, 0, kOnOwner},
    {O, 2, kTurretKind, kTwinGun, 0, -110, 0, kOnOwner},
};

constexpr PartPlacement kMediumParts[] = {
    {U, 0, kBoosterKind, 4, 0, -336, 768, kOnOwner},
    {O, 0, kBridgeKind, 1, 0, -80, 0, kOnOwner},
    {O, 1, kTurretKind, kTwinGun, 0, 150, 0, kOnOwner},
    {O, 2, kTurretKind, kTwinGun, 0, 90, 0, kOnOwner},
    {O, 3, kTurretKind, kFlak, 0, -170, 0, kOnOwner},
    {O, 4, kMissilePodKind, 0, -52, 10, 0, kOnOwner},
    {O, 5, kMissilePodKind, 0, 52, 10, 0, kOnOwner},
};

// The beam and its aiming line hang on the beam turret (entry 3), reaching 352 ahead of it.
constexpr PartPlacement kLargeParts[] = {
    {U, 0, kBoosterKind, 7, -64, -496, 768, kOnOwner},
    {U, 1, kBoosterKind, 7, 64, -496, 768, kOnOwner},
    {O, 0, kBridgeKind, 2, 0, -150, 0, kOnOwner},
    {O, 1, kHeavyTurretKind, kHeavyCannon, 0, 280, 0, kOnOwner},
    {O, 2, kHeavyTurretKind, kHeavyCannon, 0, -290, 0, kOnOwner},
    {O, 3, kHeavyTurretKind, kBeamTurret, 0, 150, 0, kOnOwner},
    {O, 4, kHeavyTurretKind, kHeavyFlak, -84, 20, 0, kOnOwner},
    {O, 5, kHeavyTurretKind, kHeavyFlak, 84, 20, 0, kOnOwner},
    {O, 6, kMissilePodKind, 0, -96, -60, 0, kOnOwner},
    {O, 7, kMissilePodKind, 0, 96, -60, 0, kOnOwner},
    {O, 8, kAimLineKind, 0, 352, 0, 0, 3},
    {O, 9, kBeamKind, 0, 352, 0, 0, 3},
};

struct ShipBuild {
    int32_t hitPointBase;
    int16_t circleRadius;
    int16_t circleSpacing;  // circles along the keel, centred
    int16_t circles;
    double speed;
    int16_t halfLength;
    int32_t wreckColumn;  // the first of its four wreck images
    std::span<const PartPlacement> parts;
};

constexpr ShipBuild kShips[] = {
    {1600, 50, 80, 4, 0.5, 160, 0, kSmallParts},
    {3600, 64, 90, 5, 0.35, 240, 4, kMediumParts},
    {9000, 100, 120, 6, 0.25, 384, 8, kLargeParts},
};

constexpr int16_t kEffectLayer = 0;
constexpr int32_t kBreakUpFrames = 110;
constexpr int32_t kBlastEvery = 7;
constexpr int16_t kFirstWreckEntry = 10;  // the halves' entries in `parts`

// Fields: the size (0..2) in workInt3, frames since it broke in workInt1.
const ShipBuild& buildOf(const Enemy& e) {
    return kShips[e.workInt3 >= 0 && e.workInt3 < 3 ? e.workInt3 : 0];
}

void setUp(Enemy& e, int size) {
    e.workInt3 = size;
    const ShipBuild& b = buildOf(e);
    setEnemyHitPoints(e.rankAtSpawn, e, b.hitPointBase);
    HitCircle circles[kEnemyHitCircles] = {};
    for (int i = 0; i < b.circles; ++i) {
        const double along = (i - (b.circles - 1) / 2.0) * b.circleSpacing;
        circles[i] = {b.circleRadius, 0, static_cast<int16_t>(along)};
    }
    setHitCircles(e, std::span<const HitCircle>(circles, b.circles));
    e.imageIndex = 0;
    e.hitClass = 3;  // below the ship's flight level: shots only
    e.ignoreTerrain = 1;
    e.shadowOffset = -1;
    e.visibleMargin = static_cast<int16_t>(b.halfLength + 32);
    e.removeMargin = static_cast<int16_t>(b.halfLength + 96);
    placeAtMapEdge(b.halfLength + 16.0, e);
    e.speed = b.speed;
    e.drawAngle = hullAngleOf(e.direction);
    if (!addPartsFromTable(e, b.parts)) return;
    e.state = kStateActive;
}

void sail(Enemy& e) {
    moveByHeading(e);
    moveWithGround(e.x);
    // The running lights blink; the hull image has them lit in column 1.
    e.imageIndex = e.age % 64 < 8 ? 1 : 0;
}

void breakInTwo(Enemy& e) {
    const ShipBuild& b = buildOf(e);
    explodeLarge(true, true, e.x, e.y, kEffectLayer);
    e.imageIndex = -1;
    e.hitClass = 0;
    e.workInt1 = 0;
    for (int half = 0; half < 2; ++half) {
        const double along = (half == 0 ? 0.5 : -0.5) * b.halfLength;
        const int16_t entry = static_cast<int16_t>(kFirstWreckEntry + half);
        if (addPart(0, entry, e, kWreckKind, nullptr, b.wreckColumn + half, 0.0, along) < 0) return;
    }
    e.state = kStateDying;
}

// Blasts run along the keel of the drifting halves, and at the end both burst.
void drift(Enemy& e) {
    const ShipBuild& b = buildOf(e);
    sail(e);
    e.imageIndex = -1;
    e.workInt1 += 1;
    if (e.workInt1 % kBlastEvery == 0) {
        const double along = (nextRandom() % (2 * b.halfLength)) - b.halfLength;
        const double across = (nextRandom() % 64) - 32.0;
        spawnBlast(offsetX(e.x, across, along, e.drawAngle),
                   offsetY(e.y, across, along, e.drawAngle),
                   nextRandom() % 3 == 0 ? kLargeBlast : kMediumBlast);
    }
    if (e.workInt1 < kBreakUpFrames) return;
    for (const double side : {-0.5, 0.5}) {
        const double along = side * b.halfLength;
        explodeLarge(true, true, offsetX(e.x, 0.0, along, e.drawAngle),
                     offsetY(e.y, 0.0, along, e.drawAngle), kEffectLayer);
    }
    e.state = kStateFree;
}

void battleship(Enemy& e, int size) {
    switch (e.state) {
        case kStateSpawned:
            setUp(e, size);
            break;
        case kStateActive:
            sail(e);
            break;
        case kStateDestroyed:
            breakInTwo(e);
            break;
        case kStateDying:
            drift(e);
            break;
        default:
            break;
    }
}

}  // namespace

int16_t hullAngleOf(double direction) {
    return static_cast<int16_t>(angleIndex(direction - 256.0));
}

void stage7SmallBattleship(Enemy& e) {
    battleship(e, 0);
}

void stage7MediumBattleship(Enemy& e) {
    battleship(e, 1);
}

void stage7LargeBattleship(Enemy& e) {
    battleship(e, 2);
}

// A half of a broken hull: the bow half (even columns) and the stern half drift apart and turn
// away from each other, their burning image flickering in. They go with their ship.
void stage7BattleshipWreck(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.workInt1 = p.imageIndex;
        p.visibleMargin = 400.0;
        p.hitClass = 0;
        p.state = kStateDying;  // its ship is already destroyed
    }
    const Enemy* owner = partOwner(p);
    if (owner == nullptr) {
        p.state = kStateFree;
        return;
    }
    const double side = p.workInt1 % 2 == 0 ? 1.0 : -1.0;
    p.localY += side * 0.35;
    p.workReal1 += side * 0.25;
    attachToOwner(p);
    p.drawAngle = wrapAngleF(owner->drawAngle + p.workReal1);
    p.imageIndex = p.workInt1 + (p.age % 12 < 6 ? 0 : 2);
}

// The bridge: part of the hull (hits on it go to the ship), turned with it; it blows up with it.
void stage7BattleshipBridge(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 96.0;
        p.hitClass = 3;
        p.ownHitPoints = 0;
        const HitCircle circle[] = {{static_cast<int16_t>(24 + 12 * p.imageIndex), 0, 0}};
        setHitCircles(p, circle);
        p.state = kStateActive;
    }
    if (p.state == kStateDestroyed) {
        explodeMedium(kEffectLayer, true, true, p.x, p.y);
        p.state = kStateFree;
        return;
    }
    const Enemy* owner = partOwner(p);
    if (p.state != kStateActive || owner == nullptr) return;
    attachToOwner(p);
    p.drawAngle = owner->drawAngle;
}
