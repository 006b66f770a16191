// The hull of the rail fortress. It runs on the rails at the scroll's pace plus a speed of its
// own, which is all that moves it on the screen (speed here is that difference): it comes up
// from behind the ship, brakes to a stand ahead of it and then shuttles to and fro, slowly
// while its escort guns fire, in long surges during the broadside, and barely at all while
// the rail cannon aims. The phase follows the core's hit points.
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "stages/stage05/boss.h"
#include "stages/stage05/stage05.h"
#include "stages/stage05/stage05_kit.h"
#include "stages/stage_bosses.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/stepping.h"

namespace {

constexpr double kStartX = -560.0;
constexpr double kArrivalSpeed = 4.0;
constexpr double kSettleX = -40.0;  // it brakes from here on and stands near x 120
constexpr double kBrake = 0.05;
constexpr double kDepartSpeed = 3.0;
constexpr double kDepartStep = 0.04;
constexpr int32_t kPhaseChangeLull = 90;
constexpr int16_t kShakeFrames = 24;
constexpr int16_t kEffectLayer = 2;
constexpr int16_t kWreckImage = 1;
constexpr int16_t kShadow = 8;

// Where it shuttles in each phase: between nearX and farX at `pace`.
struct Shuttle {
    double nearX;
    double farX;
    double pace;
    double step;
};
constexpr Shuttle kShuttles[] = {
    {140.0, 140.0, 0.0, 0.05},  // arriving: unused
    {100.0, 150.0, 0.5, 0.02},  // escort
    {40.0, 160.0, 1.3, 0.04},   // broadside
    {100.0, 130.0, 0.3, 0.02},  // rail cannon
};

constexpr PartList O = PartList::Over;
constexpr PartPlacement kParts[] = {
    {O, kCoreEntry, kCoreKind, kCore, 24, 0, 0, kOnOwner},
    {O, kCannonEntry, kCoreKind, kCannonStowed, -120, 0, 512, kOnOwner},
    {O, kGlowEntry, kGlowKind, 0, 76, 0, 0, kCannonEntry},
    {O, 3, kTurretKind, kDeckTurret, -150, -92, 512, kOnOwner},
    {O, 4, kTurretKind, kDeckTurret, -150, 92, 512, kOnOwner},
    {O, 5, kTurretKind, kDeckTurret, 90, -92, 512, kOnOwner},
    {O, 6, kTurretKind, kDeckTurret, 90, 92, 512, kOnOwner},
    {O, 7, kTurretKind, kHatchShut, -40, -64, 0, kOnOwner},
    {O, 8, kTurretKind, kHatchShut, -40, 64, 0, kOnOwner},
    {O, 9, kBatteryKind, kLauncherShut, -60, -120, 768, kOnOwner},
    {O, 10, kBatteryKind, kLauncherShut, -60, 120, 256, kOnOwner},
    {O, 11, kBatteryKind, kSprayGun, 100, -44, 0, kOnOwner},
    {O, 12, kBatteryKind, kSprayGun, 100, 44, 0, kOnOwner},
};

void setUp(Enemy& e) {
    setUpBoss(e);
    e.hitClass = 3;  // shots reach it through its parts only
    e.hitPoints = e.maxHitPoints = -1;
    e.ignoreTerrain = 1;
    e.x = kStartX;
    e.y = 0.0;
    e.imageIndex = 0;
    e.drawAngle = 0;
    e.direction = 0;
    e.visibleMargin = 200;
    e.removeMargin = -1;
    e.shadowOffset = kShadow;
    if (!addPartsFromTable(e, kParts)) return;
    e.speed = kArrivalSpeed;
    e.state = kStateActive;
}

// The phase the core's hit points call for: thirds of its full strength.
int32_t phaseByCore(const Enemy& e) {
    const EnemyPart* core = listedPart(e, PartList::Over, kCoreEntry);
    if (core == nullptr || core->maxHitPoints <= 0) return kRailCannon;
    constexpr int32_t kPhaseByThirds[] = {kEscort, kBroadside, kRailCannon};
    return kPhaseByThirds[thirdsLost(core->hitPoints, core->maxHitPoints)];
}

void announce(Enemy& e) {
    requestStageSound(kHornSound);
    e.workInt2 = kPhaseChangeLull;
    EnemyPart* core = listedPart(e, PartList::Over, kCoreEntry);
    if (core != nullptr) core->shakeTimer = kShakeFrames;
}

void arrive(Enemy& e) {
    if (e.x >= kSettleX) e.speed = approach(e.speed, kBrake, 0.0);
    if (e.speed != 0.0) return;
    e.workShort = kRunningAhead;
    e.workInt1 = kEscort;
    announce(e);
}

// phase (0 or 1) says which way it is going: 0 toward farX, 1 back toward nearX.
void shuttle(Enemy& e) {
    const Shuttle& s = kShuttles[e.workInt1];
    if (e.phase == 0) {
        e.speed = approach(e.speed, s.step, s.pace);
        if (e.x >= s.farX) e.phase = 1;
    } else {
        e.speed = approach(e.speed, s.step, -s.pace);
        if (e.x <= s.nearX) e.phase = 0;
    }
}

void live(Enemy& e) {
    keepRumbling();
    if (e.timeLimit == 0 && e.workShort != kArriving) {
        e.workShort = kTimeUp;
        e.speed = approach(e.speed, kDepartStep, kDepartSpeed);
        e.x += e.speed;
        removeWhenAllOutside(e);
        return;
    }
    if (e.workInt2 > 0) e.workInt2 -= 1;
    if (e.workShort == kArriving) {
        arrive(e);
    } else {
        const int32_t phase = phaseByCore(e);
        if (phase > e.workInt1) {
            e.workInt1 = phase;
            announce(e);
        }
        shuttle(e);
    }
    e.x += e.speed;
}

// Destroyed: the fortress burns out where it stands on the rails and the ground carries the
// wreck away. The wreck counts as fallen for the stage targets.
void fall(Enemy& e) {
    explodeLarge(true, true, e.x, e.y, kEffectLayer);
    explodeLarge(true, true, e.x - 120.0, e.y - 60.0, kEffectLayer);
    explodeLarge(true, true, e.x + 120.0, e.y + 60.0, kEffectLayer);
    e.imageIndex = kWreckImage;
    e.hitClass = 0;
    e.speed = 0.0;
    moveWithGround(e.x);
    e.state = kStateFallenTarget;
}

}  // namespace

int32_t reachedPhase(const EnemyPart& p) {
    const Enemy* fortress = partOwner(p);
    return fortress != nullptr ? fortress->workInt1 : kNoAttack;
}

int32_t firingPhase(const EnemyPart& p) {
    const Enemy* f = partOwner(p);
    if (f == nullptr || f->state != kStateActive || f->workShort != kRunningAhead ||
        f->workInt2 > 0)
        return kNoAttack;
    return f->workInt1;
}

void stage5Boss(Enemy& e) {
    runBossFrame(e, {&setUp, &live, &fall});
}
