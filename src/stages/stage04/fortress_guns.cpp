// The floating fortress's deck: two heavy turrets that throw fans of shells and can be shot
// away (losing both opens the core early), four light guns at the corners, the radar that
// spins faster as the battle heats up, and the stern dock whose gate opens in the last stand to
// let attack boats out. The boats run down the water at the ship, fire once and go on.
#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage04/fortress.h"
#include "stages/stage04/naval.h"
#include "stages/stage04/stage04.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/visibility.h"

namespace {

constexpr int16_t kWrecked = 4;
constexpr int32_t kGunMix = 80;

struct GunBuild {
    int32_t hitPointBase;
    int16_t radius;
    double turnRate;
    double reach;  // muzzle ahead of the pivot
};
constexpr GunBuild kHeavy = {1000, 36, 1.6, 44.0};
constexpr GunBuild kLight = {300, 20, 3.0, 22.0};

constexpr double kRadarSpin = 4.0;
constexpr double kRadarSpinLastStand = 14.0;

constexpr int32_t kStepFrames = 6;
constexpr int32_t kBoatEvery = 240;  // frames between launches once the gate is open
constexpr double kBoatSpeed = 3.2;
constexpr double kBoatTurn = 1.4;
constexpr int32_t kBoatSteers = 60;  // frames it steers toward the ship's line
constexpr int32_t kBoatFires = 40;
constexpr int32_t kBoatImages = 8;
constexpr HitCircle kBoatHull[] = {{20, -18, 0}, {20, 18, 0}};

bool isHeavy(const EnemyPart& p) {
    return p.imageIndex == kHeavyTurret || p.imageIndex == kHeavyTurret + 1;
}

bool isLight(const EnemyPart& p) {
    return p.imageIndex == kLightGun || p.imageIndex == kLightGun + 1;
}

void setUpGun(EnemyPart& p, const GunBuild& b) {
    setPartHitPoints(p.rankAtSpawn, p, b.hitPointBase);
    const HitCircle circle[] = {{b.radius, 0, 0}};
    setHitCircles(p, circle);
    p.hitClass = 3;
    p.ownHitPoints = 1;
}

// Fields: frames of the firing image left in workShort.
void runGun(EnemyPart& p, const GunBuild& b, int32_t restImage) {
    attachToOwner(p);
    p.drawAngle = turnToward(aimAtShip(p.x, p.y), p.drawAngle, b.turnRate);
    p.imageIndex = p.workShort > 0 ? restImage + 1 : restImage;
    if (p.workShort > 0) p.workShort -= 1;
    double muzzleX = 0.0, muzzleY = 0.0;
    muzzleOf(p, b.reach, muzzleX, muzzleY);
    if (!fortressGunsFree(p) || fireSuppressedNearPlayer(muzzleX, muzzleY) ||
        fireBlocked(muzzleX, muzzleY, kMuzzleInset)) {
        p.fireTimer = 0;
        return;
    }
    const bool heavy = restImage == kHeavyTurret;
    if (!partFireReady(kGunMix, p, heavy ? 100 : 60, heavy ? 30 : 10, p.rankAtSpawn)) return;
    if (heavy) {
        const int width = fortressPhase(p) == kLastStand ? 5 : 3;
        fireFanUnlessBlocked(kMediumShot, muzzleX, muzzleY, 2.4, p.drawAngle, width, 20.0);
    } else {
        fireFanUnlessBlocked(kSmallShot, muzzleX, muzzleY, 2.8, p.drawAngle, 1, 0.0);
    }
    p.workShort = 8;
}

void wreckGun(EnemyPart& p) {
    explodeMedium(kGroundEffects, true, true, p.x, p.y);
    p.imageIndex = -1;
    p.hitClass = 0;
    p.state = kWrecked;
}

bool partTableHasRoom() {
    for (const EnemyPart& p : enemyParts) {
        if (p.state == kStateFree) return true;
    }
    return false;
}

// Fields: frames since the gate opened in workInt1, boats launched in workInt2. A boat is only
// launched into a free slot of the table: the fortress never gives up for want of one.
void runDockGate(EnemyPart& p) {
    attachToOwner(p);
    if (fortressPhase(p) != kLastStand || !fortressGunsFree(p)) return;
    if (p.imageIndex < kDockGateOpen) {
        if (p.age % kStepFrames == 0) p.imageIndex += 1;
        return;
    }
    Enemy* hull = partOwner(p);
    if (p.workInt1++ % kBoatEvery != 0 || hull == nullptr || !partTableHasRoom()) return;
    const int16_t entry = static_cast<int16_t>(kFirstBoatEntry + p.workInt2 % kBoatEntries);
    const double side = p.workInt2 % 2 == 0 ? -40.0 : 40.0;
    addExtraPart(512, entry, *hull, kFortressLaunchKind, nullptr, 0, -210.0, side);
    p.workInt2 += 1;
}

void runDeckPiece(EnemyPart& p) {
    if (isHeavy(p)) {
        runGun(p, kHeavy, kHeavyTurret);
    } else if (isLight(p)) {
        runGun(p, kLight, kLightGun);
    } else if (p.imageIndex >= kDockGate && p.imageIndex <= kDockGateOpen) {
        runDockGate(p);
    } else {
        attachToOwner(p);
        const bool hot = fortressPhase(p) == kLastStand;
        p.drawAngle = wrapAngleF(p.drawAngle + (hot ? kRadarSpinLastStand : kRadarSpin));
    }
}

// The boat steers for the ship's line, fires once, and runs on off the screen. Fields: frames
// since launch in workInt1.
void runBoat(EnemyPart& p) {
    p.attached = 1;  // it moves by itself from the dock on
    p.workInt1 += 1;
    if (p.workInt1 <= kBoatSteers)
        p.direction = turnToward(aimAtShip(p.x, p.y), p.direction, kBoatTurn);
    p.drawAngle = p.direction;
    double vx = 0.0, vy = 0.0;
    velocityFromHeading(p.direction, kBoatSpeed, vx, vy);
    p.x += vx;
    p.y += vy;
    p.imageIndex = (p.workInt1 / 3) % kBoatImages;
    if (p.workInt1 == kBoatFires && !fireSuppressedNearPlayer(p.x, p.y))
        fireFanUnlessBlocked(kPelletShot, p.x, p.y, 2.6, aimAtShip(p.x, p.y), 2, 12.0);
    if (p.workInt1 > kBoatSteers && isOffscreen(p.x, p.y, 160, -1)) p.state = kStateFree;
}

}  // namespace

void stage4FortressGun(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 64;
        p.hitClass = 0;
        if (isHeavy(p)) setUpGun(p, kHeavy);
        if (isLight(p)) setUpGun(p, kLight);
        p.state = kStateActive;
    }
    if (p.state == kStateDestroyed) {
        const Enemy* hull = partOwner(p);
        if (hull == nullptr || hull->state >= kStateDestroyed || !(isHeavy(p) || isLight(p))) {
            p.state = kStateFree;
            return;
        }
        wreckGun(p);
    }
    if (p.state == kWrecked) {
        attachToOwner(p);
    } else if (p.state == kStateActive) {
        runDeckPiece(p);
    }
}

void stage4FortressLaunch(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        attachToOwner(p);  // out of the dock
        setPartHitPoints(p.rankAtSpawn, p, 200);
        setHitCircles(p, kBoatHull);
        p.hitClass = 3;
        p.ownHitPoints = 1;
        p.visibleMargin = 160;
        p.state = kStateActive;
    }
    if (p.state == kStateActive) {
        runBoat(p);
    } else if (p.state == kStateDestroyed) {
        explodeSmall(kGroundEffects, true, true, p.x, p.y);
        p.state = kStateFree;
    } else {
        p.state = kStateFree;
    }
}
