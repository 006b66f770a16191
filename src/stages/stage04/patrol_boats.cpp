// Patrol boats: fast hulls that run down the coast weaving across the water, faster than the
// current. The gunboat (variant 0) carries a turret that fires short aimed bursts; the missile
// boat (variant 1) carries a launcher that sends one pair of shootable missiles at the ship as
// it passes. Both trail a wake of spray.
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage04/naval.h"
#include "stages/stage04/stage04.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/trig_tables.h"
#include "world/missiles/missiles.h"

namespace {

constexpr int16_t kGunboat = 0;
constexpr int16_t kMissileBoat = 1;
constexpr double kCruiseSpeed = 1.6;
constexpr double kWeaveAmplitude = 40.0;  // angle units either side of its course
constexpr int32_t kWeavePeriodStep = 5;   // angle units of the weave per frame
constexpr int16_t kBoatShadow = 3;

// Part variants: the wake's two images, the turret's four (idle, then three firing), the
// launcher.
constexpr int32_t kWake = 0;
constexpr int32_t kTurretIdle = 2;
constexpr int32_t kTurretLastFrame = 5;
constexpr int32_t kLauncher = 6;
// The fittings' pictures are drawn to the hull's size; the wake's small picture is spread wide.
constexpr double kWakeScale = 300.0;
constexpr double kTurretScale = 70.0;
constexpr double kLauncherScale = 60.0;

struct BoatBuild {
    int32_t hitPointBase;
    PartPlacement topPart;
};

constexpr BoatBuild kBoats[] = {
    {160, {PartList::Over, 0, kPatrolBoatPartKind, kTurretIdle, 10, 0, 512, kOnOwner}},
    {240, {PartList::Over, 0, kPatrolBoatPartKind, kLauncher, -6, 0, 0, kOnOwner}},
};
constexpr HitCircle kHull[] = {{20, -18, 0}, {20, 18, 0}};

// Fields: course in workReal1 (the weave swings the heading about it).
void setUpBoat(Enemy& e) {
    const int16_t variant = e.imageIndex == kMissileBoat ? kMissileBoat : kGunboat;
    const BoatBuild& b = kBoats[variant];
    e.imageIndex = variant;
    placeAtMapEdge(48.0, e);
    e.hitClass = 3;
    e.ignoreTerrain = 1;
    e.visibleMargin = 48;
    e.removeMargin = 96;
    e.shadowOffset = kBoatShadow;
    e.speed = kCruiseSpeed;
    e.workReal1 = e.direction;
    const PartPlacement parts[] = {
        {PartList::Under, 0, kPatrolBoatPartKind, kWake, -52, 0, 0, kOnOwner},
        b.topPart,
    };
    if (!addPartsFromTable(e, parts)) return;
    setEnemyHitPoints(e.rankAtSpawn, e, b.hitPointBase);
    setHitCircles(e, kHull);
    e.state = kStateActive;
}

void weave(Enemy& e) {
    const int index = angleIndex(e.age * kWeavePeriodStep);
    e.direction = e.workReal1 + sinTable[index] * kWeaveAmplitude;
    e.drawAngle = static_cast<int16_t>(angleIndex(e.direction));
    sail(e);
}

// --- parts. The wake flickers between its two images and turns with the hull.
void runWake(EnemyPart& p) {
    attachToOwner(p);
    if (const Enemy* boat = partOwner(p)) p.drawAngle = boat->drawAngle;
    p.imageIndex = (p.age / 4) % 2;
    p.blendMode = 2;
    p.blendParam = 200;
}

// Turret fields: burst counter in workShort (0 idle).
void runTurret(EnemyPart& p) {
    attachToOwner(p);
    const double aim = aimAtShip(p.x, p.y);
    double muzzleX = 0.0, muzzleY = 0.0;
    muzzleOf(p, 20.0, muzzleX, muzzleY);
    if (p.workShort == 0) {
        p.drawAngle = turnToward(aim, p.drawAngle, 4.0);
        if (fireSuppressedNearPlayer(muzzleX, muzzleY) || fireBlocked(muzzleX, muzzleY, 8))
            p.fireTimer = 0;
        else if (partFireReady(60, p, 90, 30, p.rankAtSpawn))
            p.workShort = 1;
        p.imageIndex = kTurretIdle;
        return;
    }
    // Three rounds, six frames apart; the turret kicks through its firing images meanwhile.
    if (p.workShort % 6 == 1) fireFanUnlessBlocked(kSmallShot, muzzleX, muzzleY, 3.0, p.drawAngle, 1, 0.0);
    p.imageIndex = kTurretIdle + 1 + (p.workShort / 2) % 3;
    p.workShort += 1;
    if (p.workShort > 18) p.workShort = 0;
}

// Launcher fields: 1 once its pair is away, frames since the first in workInt1.
void runLauncher(EnemyPart& p) {
    attachToOwner(p);
    p.drawAngle = turnToward(aimAtShip(p.x, p.y), p.drawAngle, 2.0);
    if (p.workShort == 0 && p.x < 240.0 && !fireBlocked(p.x, p.y, 32)) p.workShort = 1;
    if (p.workShort != 1) return;
    if (p.workInt1 == 0 || p.workInt1 == 14) spawnMissile(kStraightMissile, p.x, p.y, kAimAtPlayer);
    p.workInt1 += 1;
    if (p.workInt1 > 14) p.workShort = 2;
}

}  // namespace

void stage4PatrolBoat(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUpBoat(e);
    } else if (e.state == kStateActive) {
        weave(e);
    } else if (e.state == kStateDestroyed) {
        explodeMedium(kGroundEffects, true, true, e.x, e.y);
        e.state = kStateFree;
    }
}

void stage4PatrolBoatPart(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 64;
        p.hitClass = 0;
        p.scalePercent = p.imageIndex == kLauncher     ? kLauncherScale
                         : p.imageIndex >= kTurretIdle ? kTurretScale
                                                       : kWakeScale;
        p.state = kStateActive;
    }
    if (p.state != kStateActive) {
        p.state = kStateFree;
        return;
    }
    if (p.imageIndex >= kTurretIdle && p.imageIndex <= kTurretLastFrame) {
        runTurret(p);
    } else if (p.imageIndex == kLauncher) {
        runLauncher(p);
    } else {
        runWake(p);
    }
}
