// The rail fortress's guns. Deck turrets and missile hatches (part kind 25) are the escort
// phase: the turrets fire short aimed bursts, the hatches open in turn and launch homing
// missiles, which come back with the rail cannon. The flank launchers and spray guns (part
// kind 26) are the broadside: the launchers open and throw a fan of rail slugs at the ship,
// the spray guns spin slow spirals of pellets, sparser once the rail cannon fires. When the
// fortress moves on to its next phase, the weapons of the last one are blown off.
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "stages/stage05/boss.h"
#include "stages/stage05/stage05.h"
#include "stages/stage05/stage05_kit.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"
#include "world/missiles/missiles.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int16_t kEffectLayer = 2;
constexpr int32_t kPelletKind = 1;
constexpr int32_t kSprayKind = 4;

struct GunBuild {
    int32_t firstVariant;
    int32_t lastVariant;
    int32_t burntVariant;
    int32_t hitPointBase;  // 0: cannot be shot
    int16_t radius;
    int32_t blownOffInPhase;  // the phase from which it is gone; 0: never
    bool armouredWhenShut;    // only open does it show a weak spot
};
constexpr GunBuild kDeckTurretBuild = {
    kDeckTurret, kDeckTurretFiring, kDeckTurretBurnt, 360, 20, kBroadside, false};
constexpr GunBuild kHatchBuild = {kHatchShut, kHatchOpen, kHatchBurnt, 300, 18, 0, true};
constexpr GunBuild kLauncherBuild = {kLauncherShut, kLauncherOpen, kLauncherBurnt, 420, 20,
                                     kRailCannon,   true};
constexpr GunBuild kSprayGunBuild = {kSprayGun, kSprayGunLast, kSprayGunBurnt, 0, 0, 0, false};

constexpr double kTurretTurn = 3.2;
constexpr double kTurretMuzzle = 22.0;
constexpr double kPelletSpeed = 3.2;
constexpr int32_t kBurstShots = 3;
constexpr int32_t kBurstBeat = 6;
constexpr int kStepFrames = 4;
constexpr int32_t kMissiles = 2;
constexpr int32_t kMissileBeat = 14;
constexpr int32_t kHatchHold = 40;
constexpr int kFanCount = 5;
constexpr double kFanSpread = 28.0;
constexpr double kFanSpeed = 2.4;
constexpr int32_t kLauncherHold = 24;
constexpr double kSpin = 3.0;
constexpr double kSprayMuzzle = 14.0;
constexpr double kSpraySpeed = 1.8;

// The variant given at the add selects the build.
const GunBuild& turretBuild(int32_t variant) {
    return variant >= kHatchShut ? kHatchBuild : kDeckTurretBuild;
}
const GunBuild& batteryBuild(int32_t variant) {
    return variant >= kSprayGun ? kSprayGunBuild : kLauncherBuild;
}

void setUp(EnemyPart& p, const GunBuild& b) {
    if (p.imageIndex < b.firstVariant || p.imageIndex > b.lastVariant)
        p.imageIndex = b.firstVariant;
    p.visibleMargin = 48;
    p.hitClass = 0;
    if (b.hitPointBase > 0) {
        setPartHitPoints(p.rankAtSpawn, p, b.hitPointBase);
        const HitCircle circle[] = {{b.radius, 0, 0}};
        setHitCircles(p, circle);
        p.ownHitPoints = 1;
    }
    p.state = kStateActive;
}

void exposeWhenOpen(EnemyPart& p, const GunBuild& b) {
    if (b.hitPointBase <= 0) return;
    p.hitClass = b.armouredWhenShut && p.imageIndex == b.firstVariant ? 0 : 3;
}

void burnOut(EnemyPart& p, const GunBuild& b) {
    explodeSmall(kEffectLayer, true, true, p.x, p.y);
    p.imageIndex = b.burntVariant;
    p.hitClass = 0;
    p.workShort = 0;
    p.state = kStateDying;
}

// Opens (or shuts) one step every kStepFrames frames; true once fully open.
bool stepToward(EnemyPart& p, int32_t target) {
    if (p.age % kStepFrames == 0 && p.imageIndex != target)
        p.imageIndex += p.imageIndex < target ? 1 : -1;
    return p.imageIndex == target;
}

void aim(EnemyPart& p, double rate) {
    p.direction = turnToward(bearingToShip(p.x, p.y), p.direction, rate);
    p.drawAngle = wrapAngleF(p.direction);
}

// Fields of every gun: its cycle's frame count in workShort (0 idle).
void runDeckTurret(EnemyPart& p) {
    applyRecoil(p);
    aim(p, kTurretTurn);
    p.imageIndex = kDeckTurret;
    const bool armed = firingPhase(p) == kEscort;
    if (p.workShort == 0) {
        if (armed && partFireReady(60, p, 100, 20 * (p.listIndex % 4 + 1), p.rankAtSpawn))
            p.workShort = 1;
        return;
    }
    const double mx = offsetX(p.x, kTurretMuzzle, 0.0, p.direction);
    const double my = offsetY(p.y, kTurretMuzzle, 0.0, p.direction);
    if ((p.workShort - 1) % kBurstBeat == 0 && muzzleClear(mx, my)) {
        fireBullet(kPelletKind, mx, my, kPelletSpeed, p.direction, kShotMargin);
        p.recoil = 4.0;
        p.imageIndex = kDeckTurretFiring;
    }
    if (++p.workShort > kBurstShots * kBurstBeat || !armed) p.workShort = 0;
}

void runHatch(EnemyPart& p) {
    const int32_t phase = firingPhase(p);
    const bool armed = phase == kEscort || phase == kRailCannon;
    if (p.workShort == 0) {
        stepToward(p, kHatchShut);
        if (armed && partFireReady(60, p, 260, 80 + 90 * (p.listIndex % 2), p.rankAtSpawn))
            p.workShort = 1;
        return;
    }
    p.workShort += 1;
    if (!stepToward(p, kHatchOpen)) return;
    // workInt1 counts the frames it has stood open.
    const int32_t open = p.workInt1++;
    if (open % kMissileBeat == 0 && open / kMissileBeat < kMissiles && muzzleClear(p.x, p.y))
        spawnMissile(kHomingMissile, p.x, p.y, kAimAtPlayer);
    if (open >= kHatchHold || !armed) {
        p.workShort = 0;
        p.workInt1 = 0;
    }
}

void runLauncher(EnemyPart& p) {
    const bool armed = firingPhase(p) == kBroadside;
    if (p.workShort == 0) {
        stepToward(p, kLauncherShut);
        if (armed && partFireReady(80, p, 130, 30 + 60 * (p.listIndex % 2), p.rankAtSpawn))
            p.workShort = 1;
        return;
    }
    p.workShort += 1;
    if (!stepToward(p, kLauncherOpen)) return;
    const int32_t open = p.workInt1++;
    if (open == 0 && muzzleClear(p.x, p.y))
        fireFan(kRailSlugKind, p.x, p.y, kFanSpeed, bearingToShip(p.x, p.y), kFanCount, kFanSpread);
    if (open >= kLauncherHold || !armed) {
        p.workShort = 0;
        p.workInt1 = 0;
    }
}

// The spray guns turn opposite ways; each fires along its turning barrel.
void runSprayGun(EnemyPart& p) {
    const int32_t phase = firingPhase(p);
    if (phase < kBroadside) {
        p.imageIndex = kSprayGun;
        return;
    }
    const double spin = p.listIndex % 2 == 0 ? kSpin : -kSpin;
    p.direction = wrapAngleF(p.direction + spin);
    p.drawAngle = p.direction;
    if (p.age % 3 == 0) p.imageIndex = p.imageIndex >= kSprayGunLast ? kSprayGun : p.imageIndex + 1;
    const int32_t every = fireInterval(phase == kBroadside ? 12 : 20, 100, p.rankAtSpawn);
    const double mx = offsetX(p.x, kSprayMuzzle, 0.0, p.direction);
    const double my = offsetY(p.y, kSprayMuzzle, 0.0, p.direction);
    if (every > 0 && p.age % every == 0 && muzzleClear(mx, my))
        fireBullet(kSprayKind, mx, my, kSpraySpeed, p.direction, kShotMargin);
}

using GunStep = void (*)(EnemyPart&);

void runGun(EnemyPart& p, const GunBuild& b, GunStep step) {
    switch (p.state) {
        case kStateSpawned:
            setUp(p, b);
            break;
        case kStateActive:
            attachToOwner(p);
            if (b.blownOffInPhase != 0 && reachedPhase(p) >= b.blownOffInPhase) {
                burnOut(p, b);
                return;
            }
            step(p);
            exposeWhenOpen(p, b);
            break;
        case kStateDestroyed:
            // Shot to pieces it stays as a burnt stump; with the fortress gone it goes too.
            if (b.hitPointBase > 0 && p.hitPoints <= 0)
                burnOut(p, b);
            else
                p.state = kStateFree;
            break;
        default:
            attachToOwner(p);
            break;
    }
}

}  // namespace

void stage5BossTurret(EnemyPart& p) {
    const GunBuild& b = turretBuild(p.state == kStateSpawned ? p.imageIndex : p.workInt3);
    if (p.state == kStateSpawned) p.workInt3 = b.firstVariant;
    runGun(p, b, b.firstVariant == kHatchShut ? runHatch : runDeckTurret);
}

void stage5BossBattery(EnemyPart& p) {
    const GunBuild& b = batteryBuild(p.state == kStateSpawned ? p.imageIndex : p.workInt3);
    if (p.state == kStateSpawned) p.workInt3 = b.firstVariant;
    runGun(p, b, b.firstVariant == kSprayGun ? runSprayGun : runLauncher);
}
