// The stage's ground vehicles: the shared path-following vehicle that first waits where the
// fortress left it, and a tracked vehicle that drives straight with a cover on top.
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/kind_dispatch.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage01/stage01.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/effects/wrecks.h"
#include "world/math/random.h"

namespace {

constexpr int32_t kSharedGroundVehicle = 1;
constexpr int16_t kWaitFrames = 96;
constexpr double kHoldFireUntil = 64.0;  // pixels driven before its gun may fire
constexpr int32_t kTrackKind = 23;
constexpr int32_t kCoverKind = 34;
constexpr int32_t kGroundWreck = 0;
constexpr double kRightEntryX = 348.0;
constexpr double kInPlaceShift = 28.0;

struct VehicleBuild {
    int16_t visibleMargin;
    int16_t removeMargin;
    double trackY;
    int32_t trackVariant;  // scale in percent x 100 + first image column
    int32_t hitPointBase;
    HitCircle circles[2];
};

// Images 0 and 2 are the small vehicle (2 stands still), image 1 the large one.
constexpr VehicleBuild kSmall = {32, 64, 15.0, 6000, 80, {{19, -6, 0}, {19, 6, 0}}};
constexpr VehicleBuild kLarge = {48, 96, 24.0, 9000, 200, {{30, -6, 0}, {30, 6, 0}}};

const VehicleBuild& buildOf(const Enemy& e) {
    return e.imageIndex == 1 ? kLarge : kSmall;
}

// The straight vehicle's fields: wait counter in workShort (negative: standing), its cruise
// speed in workReal4 while it waits, a drift of workReal5 pixels a frame along workShort2.
void setUpVehicle(Enemy& e) {
    const VehicleBuild& b = buildOf(e);
    e.speed = e.imageIndex == 2 ? 0.0 : 0.9;
    e.shadowOffset = 2;
    e.hitClass = 3;
    e.visibleMargin = b.visibleMargin;
    e.removeMargin = b.removeMargin;
    e.x = e.entryEdge == -1 ? kRightEntryX : e.x + kInPlaceShift;
    const PartPlacement parts[] = {
        {PartList::Under, 0, kTrackKind, b.trackVariant, 0.0, -b.trackY, 512, kOnOwner},
        {PartList::Under, 1, kTrackKind, b.trackVariant, 0.0, b.trackY, 512, kOnOwner},
        {PartList::Over, 0, kCoverKind, e.imageIndex == 1 ? 1 : 0, 0.0, 0.0, e.drawAngle, kOnOwner},
    };
    if (!addPartsFromTable(e, parts)) return;
    setEnemyHitPoints(e.rankAtSpawn, e, b.hitPointBase);
    setHitCircles(e, b.circles);
    e.state = kStateActive;
}

void driveStraight(Enemy& e) {
    if (e.workShort < 0) {
        if (e.speed != 0.0) e.workReal4 = e.speed;
        e.speed = 0.0;
        e.workShort += 1;
        if (e.workShort == 0) e.speed = e.workReal4;
    }
    e.x += e.velocityX;
    e.y += e.velocityY;
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    double driftX = 0.0;
    double driftY = 0.0;
    velocityFromHeading(e.workShort2, e.workReal5, driftX, driftY);
    e.x += driftX;
    e.y += driftY;
    moveWithGround(e.x);
}

// The debris roll is drawn every time, so the number of draws never depends on the image.
void blowUpVehicle(Enemy& e) {
    const bool debris = nextRandom() % 2 == 0 || e.imageIndex == 1;
    explodeSmall(0, true, debris, e.x, e.y);
    spawnWreck(kGroundWreck, e.x, e.y);
    e.state = kStateFree;
}

}  // namespace

// The shared vehicle runs as itself; this one only waits before it drives, and keeps its gun
// quiet over its first stretch.
void stage1WaitingVehicle(Enemy& e) {
    if (e.state == kStateSpawned) e.workShort = -kWaitFrames;
    const int32_t ownKind = e.kind;
    e.kind = kSharedGroundVehicle;
    runEnemyKind(e);
    e.kind = ownKind;
    if (e.state != kStateActive || e.imageIndex != 0) return;
    e.workReal3 += e.speed < 0.0 ? -e.speed : e.speed;
    EnemyPart* gun = listedPart(e, PartList::Over, 0);
    if (e.workReal3 < kHoldFireUntil && gun != nullptr) gun->fireTimer = 0;
}

void stage1Vehicle(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUpVehicle(e);
    } else if (e.state == kStateActive) {
        driveStraight(e);
    } else if (e.state == kStateDestroyed) {
        blowUpVehicle(e);
    }
}

void stage1PlainPart(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 34;
        p.state = kStateActive;
    }
    if (p.state == kStateActive) {
        attachToOwner(p);
    } else if (p.state == kStateDestroyed) {
        p.state = kStateFree;
    }
}
