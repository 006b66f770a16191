// The battle cruiser: a 480-pixel hull that steams up from behind the ship (or down from ahead,
// as its heading says), holds station beside it for a long broadside and then steams off. Two
// main turrets throw fans of ion shots, four secondary guns fire pairs of pellets, and shots
// that hit the hull itself wear it down; sunk, it burns along its length and goes under.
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
#include "world/math/local_offset.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"

namespace {

// The voyage, in workShort: closing to its station, the broadside, steaming off.
constexpr int16_t kClosing = 0;
constexpr int16_t kBroadside = 1;
constexpr int16_t kSteamingOff = 2;

constexpr double kStationX = 40.0;
constexpr double kClosingSpeed = 1.4;  // on the screen, whatever the current
constexpr double kLeavingSpeed = 3.0;
constexpr double kLeavingPickUp = 0.02;
constexpr int32_t kBroadsideFrames = 840;
constexpr double kDriftSpeed = 0.3;  // sideways, away from the ship
constexpr double kDriftLimit = 120.0;
constexpr int16_t kHalfLength = 240;
constexpr int16_t kWreckImage = 1;
constexpr int16_t kSinkingState = 4;
constexpr int32_t kBurningFrames = 72;
constexpr int16_t kSinkFade = 3;

// Deck-gun variants: 0..5 the submarine's hatch, then the cruiser's guns and lamps.
constexpr int32_t kLastHatchImage = 5;
constexpr int32_t kMainTurret = 6;
constexpr int32_t kSecondaryGun = 7;  // 8 while it recoils
constexpr int32_t kLamp = 9;          // 10 lit
constexpr int16_t kWrecked = 4;

constexpr PartList O = PartList::Over;
constexpr PartPlacement kGuns[] = {
    {O, 0, kDeckGunKind, kMainTurret, 150, 0, 0, kOnOwner},
    {O, 1, kDeckGunKind, kMainTurret, -150, 0, 512, kOnOwner},
    {O, 2, kDeckGunKind, kSecondaryGun, 60, -54, 768, kOnOwner},
    {O, 3, kDeckGunKind, kSecondaryGun, 60, 54, 256, kOnOwner},
    {O, 4, kDeckGunKind, kSecondaryGun, -60, -54, 768, kOnOwner},
    {O, 5, kDeckGunKind, kSecondaryGun, -60, 54, 256, kOnOwner},
    {O, 6, kDeckGunKind, kLamp, 224, -22, 0, kOnOwner},
    {O, 7, kDeckGunKind, kLamp, 224, 22, 0, kOnOwner},
};
constexpr HitCircle kHull[] = {{58, -180, 0}, {64, -60, 0}, {64, 60, 0}, {56, 180, 0}};

void setUpCruiser(Enemy& e) {
    placeAtMapEdge(kHalfLength, e);
    e.imageIndex = 0;
    e.hitClass = 3;
    e.ignoreTerrain = 1;
    e.visibleMargin = kHalfLength;
    e.removeMargin = kHalfLength + 32;
    e.shadowOffset = 6;
    e.workReal1 = e.y;  // the line it was placed on; it drifts at most kDriftLimit from it
    if (!addPartsFromTable(e, kGuns)) return;
    setEnemyHitPoints(e.rankAtSpawn, e, 6000);
    setHitCircles(e, kHull);
    e.state = kStateActive;
}

// It moves in screen terms: +1 steams up the screen (it came from behind), -1 down.
double travel(const Enemy& e) {
    return cosTable[angleIndex(e.drawAngle)] >= 0.0 ? 1.0 : -1.0;
}

// Fields: frames of the broadside in workInt1, screen speed in workReal2.
void steam(Enemy& e) {
    const double way = travel(e);
    if (e.workShort == kClosing) {
        e.x += way * kClosingSpeed;
        if ((way > 0.0 && e.x >= kStationX) || (way < 0.0 && e.x <= kStationX)) {
            e.workShort = kBroadside;
            e.workInt1 = 0;
        }
    } else if (e.workShort == kBroadside) {
        const double away = game.ship.playerY < e.y ? kDriftSpeed : -kDriftSpeed;
        const double drifted = e.y + away - e.workReal1;
        if (drifted < kDriftLimit && drifted > -kDriftLimit) e.y += away;
        if (++e.workInt1 >= kBroadsideFrames) e.workShort = kSteamingOff;
    } else {
        e.workReal2 = approach(e.workReal2, kLeavingPickUp, kLeavingSpeed);
        e.x += way * e.workReal2;
        removeWhenAllOutside(e);
    }
}

void startSinking(Enemy& e) {
    for (const HitCircle& c : kHull)
        explodeLarge(true, true, offsetX(e.x, c.x, 0, e.drawAngle),
                     offsetY(e.y, c.x, 0, e.drawAngle), kGroundEffects);
    requestStageSound(kWaterInSound);
    e.imageIndex = kWreckImage;
    e.blendMode = 2;
    e.blendParam = 255;
    e.workInt1 = 0;
    e.state = kSinkingState;
}

// It burns for a while, blasts running down its length, before it starts to go under.
void sink(Enemy& e) {
    e.workInt1 += 1;
    if (e.workInt1 < kBurningFrames) {
        moveWithGround(e.x);
        if (e.workInt1 % 12 == 0) {
            const double along = -kHalfLength + 40.0 * (e.workInt1 / 12 * 2 % 12);
            explodeMedium(kGroundEffects, true, false, offsetX(e.x, along, 0, e.drawAngle),
                          offsetY(e.y, along, 0, e.drawAngle));
        }
        return;
    }
    sinkAway(e, kSinkFade);
}

// --- deck guns. Main turrets: fields: the volley clock in workShort.
struct GunBuild {
    int32_t hitPointBase;
    int16_t radius;
};
constexpr GunBuild kMainTurretBuild = {500, 26};
constexpr GunBuild kSecondaryBuild = {150, 18};

void setUpGun(EnemyPart& p, const GunBuild& b) {
    setPartHitPoints(p.rankAtSpawn, p, b.hitPointBase);
    const HitCircle circle[] = {{b.radius, 0, 0}};
    setHitCircles(p, circle);
    p.hitClass = 3;
    p.ownHitPoints = 1;
}

bool mayFire(EnemyPart& p, double muzzleX, double muzzleY) {
    if (fireSuppressedNearPlayer(muzzleX, muzzleY) || fireBlocked(muzzleX, muzzleY, 8)) {
        p.fireTimer = 0;
        return false;
    }
    return true;
}

void runMainTurret(EnemyPart& p) {
    p.drawAngle = turnToward(aimAtShip(p.x, p.y), p.drawAngle, 2.4);
    double muzzleX = 0.0, muzzleY = 0.0;
    muzzleOf(p, 30.0, muzzleX, muzzleY);
    if (mayFire(p, muzzleX, muzzleY) && partFireReady(80, p, 150, 40, p.rankAtSpawn)) {
        fireFanUnlessBlocked(kIonShotKind, muzzleX, muzzleY, 2.0, p.drawAngle, fanWidth(3, p.rankAtSpawn), 24.0);
        p.recoil = 10.0;
    }
    applyRecoil(p);
}

// Secondary guns cover their own side: they aim within a quarter turn of where they point
// (their direction, in the hull's frame).
void runSecondaryGun(EnemyPart& p, const Enemy& hull) {
    const int16_t side = static_cast<int16_t>(angleIndex(p.direction + hull.drawAngle));
    p.drawAngle = clampAngleToArc(aimAtShip(p.x, p.y), side, -128, 128);
    double muzzleX = 0.0, muzzleY = 0.0;
    muzzleOf(p, 20.0, muzzleX, muzzleY);
    if (mayFire(p, muzzleX, muzzleY) && partFireReady(60, p, 70, 10, p.rankAtSpawn)) {
        fireFanUnlessBlocked(kPelletShot, muzzleX, muzzleY, 2.6, p.drawAngle, 2, 10.0);
        p.workShort = 8;
    }
    p.imageIndex = p.workShort > 0 ? kSecondaryGun + 1 : kSecondaryGun;
    if (p.workShort > 0) p.workShort -= 1;
}

void wreckGun(EnemyPart& p) {
    explodeSmall(kGroundEffects, true, true, p.x, p.y);
    p.imageIndex = -1;
    p.hitClass = 0;
    p.state = kWrecked;
}

void runCruiserPart(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 48;
        if (p.imageIndex == kMainTurret) setUpGun(p, kMainTurretBuild);
        if (p.imageIndex == kSecondaryGun) setUpGun(p, kSecondaryBuild);
        p.state = kStateActive;
    }
    const Enemy* hull = partOwner(p);
    if (p.state == kStateDestroyed) {
        const bool withTheHull = hull == nullptr || hull->state >= kStateDestroyed;
        if (p.imageIndex >= kLamp || withTheHull) {
            p.state = kStateFree;
            return;
        }
        wreckGun(p);
    }
    attachToOwner(p);
    if (p.state != kStateActive || hull == nullptr || hull->state != kStateActive) return;
    if (p.imageIndex == kMainTurret) {
        runMainTurret(p);
    } else if (p.imageIndex == kSecondaryGun || p.imageIndex == kSecondaryGun + 1) {
        runSecondaryGun(p, *hull);
    } else {
        p.imageIndex = (p.age / 20) % 2 == 0 ? kLamp : kLamp + 1;
    }
}

}  // namespace

void stage4Cruiser(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUpCruiser(e);
    } else if (e.state == kStateActive) {
        steam(e);
    } else if (e.state == kStateDestroyed) {
        startSinking(e);
    } else if (e.state == kSinkingState) {
        sink(e);
    }
}

void stage4DeckGun(EnemyPart& p) {
    if (p.imageIndex >= 0 && p.imageIndex <= kLastHatchImage) {
        if (p.state == kStateSpawned) {
            p.visibleMargin = 48;
            p.hitClass = 0;
            p.state = kStateActive;
        }
        if (p.state == kStateActive) {
            runSubmarineHatch(p);
        } else {
            p.state = kStateFree;
        }
        return;
    }
    runCruiserPart(p);
}
