// The flagship's hull: it flies in over the landing platforms, holds station and sways across
// the field, wider with every attack phase; the phase follows its hit points and every change
// is announced by the hull changing shape. When its three minutes are up it climbs away ahead
// without a score; shot down, it burns and sinks toward the clouds with explosions along it.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage06/boss.h"
#include "stages/stage06/stage06.h"
#include "stages/stage_bosses.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"

namespace {

constexpr double kStartX = 600.0;
constexpr double kStationX = 220.0;
constexpr double kEntrySpeed = 2.4;
constexpr double kBrake = 0.025;
constexpr double kWithdrawSpeed = 3.2;
constexpr double kWithdrawStep = 0.03;
// Sway across the field: its reach by phase, and how fast it swings.
constexpr double kSwayReach[] = {0.0, 70.0, 130.0, 170.0};
constexpr double kSwayGrowth = 0.5;
constexpr double kSwayPeriodFrames = 420.0;
constexpr int16_t kShadow = 96;
constexpr int16_t kWreckImage = 1;
constexpr int16_t kShake = 12;

// The fall: frames it burns, the explosions along it, how far it sinks.
constexpr int32_t kFallFrames = 180;
constexpr int32_t kBlastEvery = 14;
constexpr double kBlastAt[][2] = {{-120, -150}, {60, 210}, {-40, 40},   {130, -250}, {20, -90},
                                  {-150, 120},  {90, 60},  {-60, -220}, {150, 250},  {0, 0}};
constexpr double kSunkScale = 62.0;

constexpr HitCircle kCircles[] = {{104, 10, 0}, {72, -120, 0}, {60, 120, 0}};

constexpr PartList U = PartList::Under;
constexpr PartList O = PartList::Over;
constexpr PartPlacement kParts[] = {
    {U, 0, kWingPartKind, kWingShut, 40, 0, 0, kOnOwner},
    {U, 1, kEnginePartKind, kFlameFirst, 220, -250, 0, kOnOwner},
    {U, 2, kEnginePartKind, kFlameFirst, 220, 250, 0, kOnOwner},
    {U, 3, kEnginePartKind, kFlameFirst, 200, 0, 0, kOnOwner},
    {O, 0, kEnginePartKind, kNacelle, 110, -250, 0, kOnOwner},
    {O, 1, kEnginePartKind, kNacelle, 110, 250, 0, kOnOwner},
    {O, 19, kCannonPartKind, kReactorFirst, 30, 0, 0, kOnOwner},
    {O, 2, kTurretPartKind, kFlakDome, 30, 0, 512, kOnOwner},
    {O, 3, kTurretPartKind, kRotaryFirst, -120, -104, 512, kOnOwner},
    {O, 4, kTurretPartKind, kRotaryFirst, -120, 104, 512, kOnOwner},
    {O, 5, kCannonPartKind, kCannonIdle, -50, -176, 512, kOnOwner},
    {O, 6, kCannonPartKind, kCannonIdle, -50, 176, 512, kOnOwner},
    {O, 7, kWingPartKind, kWingGunShut, 20, -212, 512, kOnOwner},
    {O, 8, kWingPartKind, kWingGunShut, 20, 212, 512, kOnOwner},
    {O, 9, kWingPartKind, kWingGunShut, 30, -290, 512, kOnOwner},
    {O, 10, kWingPartKind, kWingGunShut, 30, 290, 512, kOnOwner},
    {O, 11, kWingPartKind, kWingGunShut, 70, -180, 512, kOnOwner},
    {O, 12, kWingPartKind, kWingGunShut, 70, 180, 512, kOnOwner},
    {O, 13, kHatchPartKind, kHatchShut, 100, -64, 512, kOnOwner},
    {O, 14, kHatchPartKind, kHatchShut, 100, 64, 512, kOnOwner},
    {O, 15, kHatchPartKind, kHatchShut, 140, -64, 512, kOnOwner},
    {O, 16, kHatchPartKind, kHatchShut, 140, 64, 512, kOnOwner},
    {O, 17, kCannonPartKind, kEmitterDormant, -170, -52, 512, kOnOwner},
    {O, 18, kCannonPartKind, kEmitterDormant, -170, 52, 512, kOnOwner},
};

// Hull fields: phase in workInt1, frames in the phase in workInt2, frames alive in workInt3,
// the sway's reach in workReal1, the fall's frames in workInt2 once it is shot down.
void setUp(Enemy& e) {
    setUpBoss(e);
    setHitCircles(e, kCircles);
    e.hitClass = 2;
    e.imageIndex = 0;
    e.drawAngle = 0;
    e.visibleMargin = 240;
    e.removeMargin = -1;
    e.shadowOffset = kShadow;
    e.shadowScale = 0.5;
    e.ignoreTerrain = 1;
    e.x = kStartX;
    e.y = 0.0;
    if (!addPartsFromTable(e, kParts)) return;
    e.direction = 512.0;
    e.speed = kEntrySpeed;
    e.workShort = kFlyingIn;
    e.workInt1 = kGunline;
    e.workInt2 = kPhaseChangeFrames;  // the first pause is the flight in
    requestStageSound(kJetStartSound);
    e.state = kStateActive;
}

void shakeParts(Enemy& e) {
    for (int entry = 0; entry < kEnemyExtraPartList; ++entry) {
        if (EnemyPart* p = listedPart(e, PartList::Over, entry)) p->shakeTimer = kShake;
    }
}

// Two thirds and one third of its hit points open the next phase.
void advancePhase(Enemy& e) {
    constexpr int32_t kPhaseByThirds[] = {kGunline, kWingsOpen, kCoreBared};
    const int32_t wanted = kPhaseByThirds[thirdsLost(e.hitPoints, e.maxHitPoints)];
    e.workInt2 += 1;
    if (wanted <= e.workInt1) return;
    e.workInt1 = wanted;
    e.workInt2 = 0;
    requestStageSound(kTransformSound);
    shakeParts(e);
}

void sway(Enemy& e) {
    e.workInt3 += 1;
    e.workReal1 = approach(e.workReal1, kSwayGrowth, kSwayReach[e.workInt1]);
    const double turn = 2.0 * 3.14159265358979 * e.workInt3 / kSwayPeriodFrames;
    const double wanted = e.workReal1 * std::sin(turn);
    e.velocityY = wanted - e.y;
    e.y = wanted;
    e.x = kStationX + 12.0 * std::sin(turn * 2.0);
}

void fly(Enemy& e) {
    keepLoopingEffect(kJetLoopSlot);
    if (e.timeLimit == 0 && e.workShort != kWithdrawing) {
        e.workShort = kWithdrawing;
        e.direction = 0.0;
        e.speed = 0.0;
        requestStageSound(kJetStartSound);
    }
    if (e.workShort == kHoldingStation) {
        advancePhase(e);
        sway(e);
        return;
    }
    if (e.workShort == kFlyingIn) {
        if (e.x < kStationX + 150.0) e.speed = approach(e.speed, kBrake, 0.3);
        if (e.x <= kStationX + 12.0) {
            e.workShort = kHoldingStation;
            e.workInt2 = 0;
        }
    } else {
        e.speed = approach(e.speed, kWithdrawStep, kWithdrawSpeed);
        if (removeWhenAllOutside(e)) return;
    }
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    e.x += e.velocityX;
    e.y += e.velocityY;
}

// A medium blast only: the burning wreck must stay in sight while it sinks.
void shotDown(Enemy& e) {
    explodeMedium(2, true, true, e.x, e.y);
    e.imageIndex = kWreckImage;
    e.hitClass = 0;
    e.workInt2 = 0;
    e.state = kStateFallenTarget;  // the stage clear starts while it falls
}

// It drifts on toward the ship's side of the field as it sinks; explosions run along it.
void fall(Enemy& e) {
    e.workInt2 += 1;
    e.x -= 0.4;
    e.scalePercent = approach(e.scalePercent, (100.0 - kSunkScale) / kFallFrames, kSunkScale);
    e.shadowOffset = static_cast<int16_t>(kShadow * (e.scalePercent - kSunkScale) / 38.0);
    if (e.workInt2 % kBlastEvery == 0) {
        const double(&at)[2] = kBlastAt[(e.workInt2 / kBlastEvery) % std::size(kBlastAt)];
        const double s = e.scalePercent / 100.0;
        explodeMedium(2, true, true, e.x + at[0] * s, e.y + at[1] * s);
    }
    if (e.workInt2 < kFallFrames) return;
    explodeLarge(true, true, e.x, e.y, 2);
    explodeLarge(true, true, e.x - 80.0, e.y - 120.0, 2);
    explodeLarge(true, true, e.x + 60.0, e.y + 140.0, 2);
    e.state = kStateFree;
}

}  // namespace

Enemy* flagshipOf(const EnemyPart& part) {
    return partOwner(part);
}

int32_t flagshipPhase(const EnemyPart& part) {
    const Enemy* hull = flagshipOf(part);
    return hull != nullptr ? hull->workInt1 : kGunline;
}

bool flagshipFiring(const EnemyPart& part) {
    const Enemy* hull = flagshipOf(part);
    return hull != nullptr && hull->state == kStateActive && hull->workShort == kHoldingStation &&
           hull->workInt2 >= kPhaseChangeFrames;
}

void keepWreckOnHull(EnemyPart& p, int32_t wreckImage) {
    if (p.state == kStateDestroyed) {
        p.imageIndex = wreckImage;
        p.brightness = 140;  // scorched
        p.hitClass = 0;
        p.state = kStateDying;
    }
    attachToOwner(p);
}

void stage6Boss(Enemy& e) {
    runBossFrame(e, {&setUp, &fly, &shotDown, &fall});
}
