// The guns the base and the core carry. Every gun sits still while its form arrives or shudders
// into a new phase, and fires more as the phase rises:
//  - the base's rim turrets (part 24) fire aimed pairs, in triples below one third;
//  - the base's front cannons (part 25) fan heavy shells, wider each phase;
//  - the base's vents (part 26) breathe slow orbs from the second phase on;
//  - the core's pods (part 27, variant 4) sweep streams across the field, its heart (variant 6)
//    turns spirals; its wings (variant 1) only shield it; the last form's heart (variant 0)
//    only shows it (its attack form does the firing).
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/part_gun_steps.h"
#include "enemies/part_operations.h"
#include "stages/stage10/final_boss.h"
#include "stages/stage10/stage10.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"
#include "world/scoring/balance_formulas.h"

namespace {

using namespace stage10;

constexpr int16_t kShotMargin = 64;
constexpr int16_t kEffectLayer = 2;

constexpr int32_t kAimedShot = 16;
constexpr int32_t kOrb = 17;
constexpr int32_t kShell = 18;
constexpr int32_t kStreamShot = 19;
constexpr int32_t kIonShot = 20;

// Hit-point bases of the guns that can be shot away (0: its hits hurt the form itself).
struct GunRow {
    int32_t kind;
    int32_t variant;
    int32_t hitPointBase;
    int16_t radius;
};

constexpr GunRow kGuns[] = {
    {24, 4, 900, 16}, {25, 0, 2200, 28}, {26, 0, 1400, 16},
    {27, 0, 0, 60},   {27, 1, 0, 0},     {27, 4, 2600, 30}, {27, 6, 0, 36},
};

const GunRow* gunOf(const EnemyPart& p) {
    for (const GunRow& row : kGuns) {
        if (row.kind == p.kind && row.variant == p.workInt3) return &row;
    }
    return nullptr;
}

void setUpGun(EnemyPart& p) {
    // A variant the forms never give falls back to the first of its kind.
    p.workInt3 = p.imageIndex;
    if (gunOf(p) == nullptr) p.workInt3 = p.kind == 24 ? 4 : 0;
    const GunRow* row = gunOf(p);
    p.visibleMargin = 200.0;
    p.hitClass = row != nullptr && row->radius > 0 ? 3 : 0;
    p.ownHitPoints = 0;
    if (row != nullptr && row->hitPointBase > 0) {
        setPartHitPoints(p.rankAtSpawn, p, row->hitPointBase);
        p.ownHitPoints = 1;
    }
    const HitCircle circle[] = {{row != nullptr ? row->radius : int16_t{0}, 0, 0}};
    setHitCircles(p, circle);
    p.state = kStateActive;
}

bool muzzle(const EnemyPart& p, double ahead, double& x, double& y) {
    x = offsetX(p.x, ahead, 0.0, p.drawAngle);
    y = offsetY(p.y, ahead, 0.0, p.drawAngle);
    return !fireBlocked(x, y, 8);
}

void aimAtShip(EnemyPart& p, double rate) {
    p.drawAngle = turnToward(bearingToPlayer(p.x, p.y), p.drawAngle, rate);
}

void runTurret(EnemyPart& p, int32_t phase) {
    aimAtShip(p, 3.0);
    double x = 0.0, y = 0.0;
    if (!partFireReady(40, p, 90 - 15 * phase, 20 + p.slotIndex % 40, p.rankAtSpawn)) return;
    if (!muzzle(p, 16.0, x, y)) return;
    fireFanOf(kAimedShot, x, y, 2.6, phase >= kDesperate ? 3 : 2, p.drawAngle, 18.0);
    p.imageIndex = 5;
}

void runCannon(EnemyPart& p, int32_t phase) {
    aimAtShip(p, 1.5);
    double x = 0.0, y = 0.0;
    if (!partFireReady(60, p, 150, p.localY < 0.0 ? 30 : 100, p.rankAtSpawn)) return;
    if (!muzzle(p, 30.0, x, y)) return;
    fireFanOf(kShell, x, y, 1.6, 3 + 2 * phase, p.drawAngle, 24.0);
    p.imageIndex = 2;
}

void runVent(EnemyPart& p, int32_t phase) {
    if (phase < kPressing) return;
    if (!partFireReady(40, p, 130, p.localY < 0.0 ? 10 : 75, p.rankAtSpawn)) return;
    fireRing(kOrb, p.x, p.y, 0.9, 4 + 2 * phase, p.age * 7.0);
    p.imageIndex = 3;
}

// The pods sweep a stream from one side of the field to the other and back.
void runPod(EnemyPart& p, int32_t phase) {
    const double sign = p.localY < 0.0 ? 1.0 : -1.0;
    p.drawAngle = wrapAngleF(512.0 + sign * 150.0 * sinTable[(p.age * 2) & 1023]);
    if (p.age % fireInterval(10 - phase, 100, p.rankAtSpawn) != 0) return;
    double x = 0.0, y = 0.0;
    if (muzzle(p, 30.0, x, y)) fireBullet(kStreamShot, x, y, 2.2, p.drawAngle, kShotMargin);
}

void runHeart(EnemyPart& p, int32_t phase) {
    if (phase < kPressing) {
        if (partFireReady(60, p, 110, 50, p.rankAtSpawn)) {
            fireFanOf(kIonShot, p.x, p.y, 2.0, 5, bearingToPlayer(p.x, p.y), 40.0);
        }
        return;
    }
    const int32_t every = fireInterval(phase >= kDesperate ? 5 : 8, 100, p.rankAtSpawn);
    if (p.age % every != 0) return;
    const double spin = p.age * (phase >= kDesperate ? 11.0 : 7.0);
    fireRing(kIonShot, p.x, p.y, 1.6, phase >= kDesperate ? 4 : 3, spin);
}

void runGun(EnemyPart& p) {
    attachToOwner(p);
    p.direction = p.drawAngle;
    const int32_t phase = formPhase(p);
    if (!formGunsFree(p)) {
        p.fireTimer = 0;
        return;
    }
    switch (p.kind) {
        case 24:
            p.imageIndex = 4;
            runTurret(p, phase);
            break;
        case 25:
            p.imageIndex = 0;
            runCannon(p, phase);
            break;
        case 26:
            p.imageIndex = 0;
            runVent(p, phase);
            break;
        default:
            if (p.workInt3 == 4) runPod(p, phase);
            if (p.workInt3 == 6) runHeart(p, phase);
            break;
    }
}

void updateGun(EnemyPart& p) {
    if (p.state == kStateSpawned) setUpGun(p);
    if (p.state == kStateActive) {
        runGun(p);
    } else if (p.state == kStateDestroyed) {
        explodeMedium(kEffectLayer, true, true, p.x, p.y);
        p.state = kStateFree;
    }
}

}  // namespace

namespace stage10 {

void fireRing(int32_t kind, double x, double y, double speed, int count, double angle) {
    for (int i = 0; i < count; ++i)
        fireBullet(kind, x, y, speed, wrapAngleF(angle + i * 1024.0 / count), kShotMargin);
}

void fireFanOf(int32_t kind, double x, double y, double speed, int count, double angle,
               double spread) {
    for (int i = 0; i < count; ++i) {
        const double offset = (i - (count - 1) / 2.0) * spread;
        fireBullet(kind, x, y, speed, wrapAngleF(angle + offset), kShotMargin);
    }
}

}  // namespace stage10

void stage10BasePart24(EnemyPart& p) {
    updateGun(p);
}

void stage10BasePart25(EnemyPart& p) {
    updateGun(p);
}

void stage10BasePart26(EnemyPart& p) {
    updateGun(p);
}

void stage10CorePart(EnemyPart& p) {
    updateGun(p);
}
