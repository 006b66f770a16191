// The trains. The engine couples its cars on at its first frame, each car to the one in front,
// and the cars keep one car length behind it for as long as the car in front is running. A
// car or engine that is destroyed burns out and brakes to a stand; the cars behind it are cut
// loose and roll to a stop too. Trains ride the rails: their own speed along the track plus the
// scroll. A running train on screen keeps the rumble of the wheels going and sounds its horn
// when it comes into view or pulls out.
#include "stages/stage05/train.h"

#include <cmath>
#include <iterator>
#include <span>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_spawn.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage05/stage05.h"
#include "stages/stage05/stage05_kit.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"
#include "world/math/visibility.h"

namespace {

constexpr int32_t kCarCode = 37;  // layer 1, stage kind 29
constexpr int32_t kEngineKind = 28;
constexpr int32_t kCarKind = 29;
constexpr double kCarLength = 160.0;
constexpr double kFieldEdge = 320.0;
constexpr double kEntryMargin = 80.0;
constexpr double kGoneBeyond = 416.0;  // past this, heading away, it has left for good
constexpr double kLostBeyond = 2400.0;
constexpr double kBrake = 0.03;
constexpr double kPullAway = 0.04;
constexpr double kStandUntilX = 160.0;  // a standing train waits once it is this far in
constexpr int16_t kShadow = 4;
constexpr int16_t kEffectLayer = 1;
constexpr int kCarsAtMost = 5;
constexpr int16_t kNoCar = -1;

struct TrainRun {
    int32_t heading;      // 0: up the line (+x), 512: down it
    double cruise;        // its own speed along the rails
    int32_t standFrames;  // frames it stands in the yard before it pulls out; 0 runs at once
    bool fromBehind;      // enters at the field's -x edge, behind the ship
    int16_t cars[kCarsAtMost];
};

// 0 oncoming; 1 overtaking from behind; 2 standing in the yard, then pulling out up the line;
// 3 the long armoured train, slow and heavily armed.
constexpr TrainRun kRuns[] = {
    {512, 1.2, 0, false, {kGunCar, kMissileCar, kGunCar, kNoCar, kNoCar}},
    {0, 3.4, 0, true, {kCannonCar, kGunCar, kNoCar, kNoCar, kNoCar}},
    {0, 2.6, 90, false, {kGunCar, kCannonCar, kMissileCar, kNoCar, kNoCar}},
    {512, 0.7, 0, false, {kGunCar, kCannonCar, kMissileCar, kCannonCar, kGunCar}},
};

struct CarBuild {
    int32_t hitPointBase;
    PartPlacement guns[2];
    int gunCount;
};

constexpr PartList O = PartList::Over;
constexpr CarBuild kBuilds[] = {
    {700, {{O, 0, kTrainGunKind, kTurret, -48, 0, 0, kOnOwner}}, 1},
    {400,
     {{O, 0, kTrainGunKind, kTurret, -44, 0, 0, kOnOwner},
      {O, 1, kTrainGunKind, kTurret, 44, 0, 0, kOnOwner}},
     2},
    {450,
     {{O, 0, kTrainGunKind, kHatchShut, -36, 0, 0, kOnOwner},
      {O, 1, kTrainGunKind, kHatchShut, 36, 0, 0, kOnOwner}},
     2},
    {500, {{O, 0, kTrainGunKind, kHeavyGun, 0, 0, 0, kOnOwner}}, 1},
};
constexpr HitCircle kCarCircles[] = {{24, -52, 0}, {24, 0, 0}, {24, 52, 0}};

const TrainRun& runOf(int16_t variant) {
    return kRuns[variant >= 0 && variant < static_cast<int16_t>(std::size(kRuns)) ? variant : 0];
}

// Car fields: the heading along the rails in direction, its own speed in speed, workInt2 1
// once it runs; the engine keeps its run in workShort2 and its standing count in workInt1.
double alongRails(const Enemy& e) {
    return cosTable[angleIndex(e.direction)];
}

void rideRails(Enemy& e) {
    e.x += alongRails(e) * e.speed;
    moveWithGround(e.x);
}

double screenVelocity(const Enemy& e) {
    return alongRails(e) * e.speed + game.map.scrollSpeed;
}

// Off the field on the side it is heading for, or hopelessly far: gone. A car still coupled
// goes with the train: a standing train's tail may hang below the field until it pulls out.
bool leftTheField(const Enemy& e) {
    if (e.kind == kCarKind && e.hasParent == 1) return false;
    const double v = screenVelocity(e);
    return (e.x < -kGoneBeyond && v <= 0.0) || (e.x > kGoneBeyond && v > 0.0) ||
           std::abs(e.x) > kLostBeyond;
}

// A car placed with an image that is no car becomes a gun car.
TrainCarType carTypeOf(int16_t image) {
    return image >= kGunCar && image <= kCannonCar ? static_cast<TrainCarType>(image) : kGunCar;
}

bool setUpCar(Enemy& e, TrainCarType type) {
    const CarBuild& build = kBuilds[type];
    e.imageIndex = type;
    e.drawAngle = static_cast<int16_t>(angleIndex(e.direction));
    e.hitClass = 3;
    e.ignoreTerrain = 1;
    e.visibleMargin = 96;
    e.removeMargin = -1;
    e.shadowOffset = kShadow;
    setHitCircles(e, kCarCircles);
    setEnemyHitPoints(e.rankAtSpawn, e, build.hitPointBase);
    return addPartsFromTable(e, std::span<const PartPlacement>(build.guns, build.gunCount));
}

// The cars go on behind in order, each in a later slot than the one in front, so that each
// frame the car in front has moved before the one behind it follows.
void coupleCars(Enemy& engine, const TrainRun& run) {
    Enemy* front = &engine;
    const double behind = -alongRails(engine) * kCarLength;
    for (const int16_t type : run.cars) {
        if (type == kNoCar) break;
        EnemySpawnBlock block{};
        block.kindCode = kCarCode;
        block.x = front->x + behind;
        block.y = front->y;
        block.imageIndex = type;
        block.angle = engine.drawAngle;
        block.parent = front;
        const int16_t after = front->slotIndex - kEnemyLayerRanges[1].firstSlot + 1;
        Enemy* car = spawnEnemyAt(block, after);
        if (car == nullptr) return;
        car->speed = engine.speed;
        front = car;
    }
}

void setUpEngine(Enemy& e) {
    e.workShort2 = e.imageIndex;
    const TrainRun& run = runOf(e.workShort2);
    e.direction = run.heading;
    if (!setUpCar(e, kEngineCar)) return;
    int cars = 0;
    while (cars < kCarsAtMost && run.cars[cars] != kNoCar)
        ++cars;
    // The whole train starts off the field: the cars behind the engine too.
    const double tail = run.heading == 0 && !run.fromBehind ? cars * kCarLength : 0.0;
    if (run.fromBehind) {
        e.x = -kFieldEdge - kEntryMargin;
    } else if (e.entryEdge != 0 || e.placedFromMap == 1) {
        e.x = kFieldEdge + kEntryMargin + tail;
    }
    e.entryEdge = 0;
    e.placedFromMap = 0;
    e.speed = run.standFrames > 0 ? 0.0 : run.cruise;
    e.workInt2 = run.standFrames > 0 ? 0 : 1;
    e.state = kStateActive;
    coupleCars(e, run);
}

// A standing train waits until it is well on the field, counts its frames and pulls out.
void pullOutWhenDue(Enemy& e, const TrainRun& run) {
    if (e.workInt2 == 0) {
        if (e.x > kStandUntilX) return;
        if (++e.workInt1 < run.standFrames) return;
        e.workInt2 = 1;
        requestStageSound(kHornSound);
    }
    e.speed = approach(e.speed, kPullAway, run.cruise);
}

bool inView(const Enemy& e) {
    return !isOffscreen(e.x, e.y, e.visibleMargin, e.visibleMargin);
}

// Every running engine and car in view keeps the wheels rumbling, so the sound lasts as long as
// any of the train is seen; the engine sounds its horn when it first comes into view running.
void rumbleWhileRunning(const Enemy& e) {
    if (e.state == kStateActive && e.speed > 0.0 && inView(e)) keepRumbling();
}

void hornOnSight(Enemy& e) {
    if (e.workInt3 != 0 || e.workInt2 != 1 || !inView(e)) return;
    e.workInt3 = 1;
    requestStageSound(kHornSound);
}

void burnOut(Enemy& e, bool engine) {
    if (engine)
        explodeLarge(true, true, e.x, e.y, kEffectLayer);
    else
        explodeMedium(kEffectLayer, true, true, e.x, e.y);
    e.imageIndex = kBurntCar;
    e.hitClass = 0;
    e.state = kStateDying;
}

// A car in its own frame: following the car in front, or rolling on its own. Cut loose from a
// car that burnt out it brakes to a stand; once the car in front has left the field it runs on
// at its speed and leaves after it. Field: workInt1 1 once it brakes.
void followOrRoll(Enemy& e) {
    const Enemy* front = e.hasParent == 1 ? &enemies[e.parent] : nullptr;
    if (front != nullptr && front->kind != kEngineKind && front->kind != kCarKind) front = nullptr;
    if (front != nullptr && front->state >= kStateDestroyed) e.workInt1 = 1;
    updateEnemyLinks(e);
    if (e.hasParent == 1 && front != nullptr) {
        e.x = front->x - alongRails(e) * kCarLength;
        e.y = front->y;
        e.speed = front->speed;
        e.workInt2 = front->workInt2;
        return;
    }
    if (e.workInt1 == 1 || e.state == kStateDying) e.speed = approach(e.speed, kBrake, 0.0);
    rideRails(e);
}

}  // namespace

void stage5Locomotive(Enemy& e) {
    switch (e.state) {
        case kStateSpawned:
            setUpEngine(e);
            return;
        case kStateActive:
            pullOutWhenDue(e, runOf(e.workShort2));
            rideRails(e);
            hornOnSight(e);
            rumbleWhileRunning(e);
            break;
        case kStateDestroyed:
            burnOut(e, true);
            break;
        case kStateDying:
            e.speed = approach(e.speed, kBrake, 0.0);
            rideRails(e);
            break;
        default:
            return;
    }
    if (leftTheField(e)) e.state = kStateFree;
}

void stage5TrainCar(Enemy& e) {
    switch (e.state) {
        case kStateSpawned:
            if (setUpCar(e, carTypeOf(e.imageIndex))) e.state = kStateActive;
            return;
        case kStateActive:
        case kStateDying:
            followOrRoll(e);
            rumbleWhileRunning(e);
            break;
        case kStateDestroyed:
            burnOut(e, false);
            followOrRoll(e);
            break;
        default:
            return;
    }
    if (leftTheField(e)) e.state = kStateFree;
}
