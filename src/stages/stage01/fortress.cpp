// The ground fortress: a 224-pixel block of solid terrain with four corner guns and a beam
// cannon on a turning mount. When the guns and the mount are gone it blows up, releases nine
// vehicles from its garage grid and leaves a ruin that stays partly solid.
#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage01/stage01.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/effects/wrecks.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"

namespace {

constexpr int32_t kGunKind = 29;
constexpr int32_t kCornerGun = 0;
constexpr int32_t kCannonMount = 1;
constexpr int32_t kCannon = 2;
constexpr int32_t kShadow = 3;
constexpr int32_t kGone = -1;
constexpr int16_t kMountEntry = 5;
constexpr int16_t kRuinState = 4;
constexpr int32_t kWaitingVehicleCode = 93;  // layer 2, the vehicle that waits, then drives
constexpr int32_t kWallWreck = 7;
constexpr int32_t kRuinClearsAt = 64;
constexpr int kBlockCells = 7;
constexpr int kHalfBlock = 3;

constexpr PartPlacement kFortressParts[] = {
    {PartList::Under, 0, kGunKind, kShadow, 0.0, 0.0, 0, kOnOwner},
    {PartList::Over, 0, kGunKind, kCornerGun, -72.0, -72.0, 512, kOnOwner},
    {PartList::Over, 1, kGunKind, kCornerGun, -72.0, 72.0, 512, kOnOwner},
    {PartList::Over, 2, kGunKind, kCornerGun, 72.0, -72.0, 512, kOnOwner},
    {PartList::Over, 3, kGunKind, kCornerGun, 72.0, 72.0, 512, kOnOwner},
    {PartList::Over, kMountEntry, kGunKind, kCannonMount, 0.0, 0.0, 512, kOnOwner},
    {PartList::Over, 4, kGunKind, kCannon, 0.0, 0.0, 512, kMountEntry},
};

// The garage grid the vehicles leave from: offset, heading and image.
struct GarageExit {
    double dx;
    double dy;
    int32_t heading;
    int16_t image;
};
constexpr GarageExit kGarage[] = {
    {-64, -64, 512, 0}, {0, -64, 768, 0},  {64, -64, 0, 0}, {-64, 0, 512, 0}, {0, 0, 0, 2},
    {64, 0, 0, 0},      {-64, 64, 512, 0}, {0, 64, 256, 0}, {64, 64, 0, 0},
};

// The block turns solid only once every part is on: a fortress given up for want of part
// slots leaves no wall behind.
void setUpFortress(Enemy& e) {
    e.imageIndex = 0;
    e.drawAngle = 0;
    e.visibleMargin = 112;
    e.removeMargin = 224;
    e.ignoreTerrain = 1;
    e.x = e.entryEdge == -1 ? 432.0 : e.x + 112.0;
    if (!addPartsFromTable(e, kFortressParts)) return;
    makeTerrainSolid(e.mapColumn, e.mapRow - kHalfBlock, kBlockCells, kBlockCells);
    e.state = kStateActive;
}

bool gunsSilenced(const Enemy& e) {
    for (int entry : {0, 1, 2, 3, int{kMountEntry}}) {
        if (listedPartState(e, PartList::Over, entry) < kStateDestroyed) return false;
    }
    return true;
}

void blowUpFortress(Enemy& e) {
    explodeLarge(true, true, e.x, e.y, 0);
    for (const GarageExit& exit : kGarage) {
        spawnChildEnemy(kWaitingVehicleCode, e.x + exit.dx, e.y + exit.dy, exit.heading, exit.image,
                        e.mapColumn, e.mapRow);
    }
    for (const double dx : {-32.0, 32.0}) {
        for (const double dy : {-32.0, 32.0})
            spawnWreck(kWallWreck, e.x + dx, e.y + dy);
    }
    e.imageIndex = 1;
    e.state = kRuinState;
}

// Ruin fields: frames as a ruin in workInt1.
void settleRuin(Enemy& e) {
    e.workInt1 += 1;
    if (e.workInt1 == kRuinClearsAt) clearTerrain(e.mapColumn + 2, e.mapRow - 1, 3, 3);
}

// Corner guns aim with their barrel and fire along it.
void runCornerGun(EnemyPart& p) {
    attachToOwner(p);
    const double muzzleX = offsetX(p.x, 21.0, 0.0, p.direction);
    const double muzzleY = offsetY(p.y, 21.0, 0.0, p.direction);
    const int16_t aim = aimAngle(p.x, p.y, game.ship.playerX, game.ship.playerY);
    if (fireSuppressedNearPlayer(muzzleX, muzzleY) || fireBlocked(muzzleX, muzzleY, 8)) {
        p.fireTimer = 0;
    } else if (partFireReady(0, p, 32, 20, p.rankAtSpawn)) {
        fireBullet(1, muzzleX, muzzleY, 2.9, p.direction, 64);
    }
    p.direction = turnToward(aim, p.direction, 4.8);
    p.drawAngle = p.direction;
}

// The cannon's fields: charge countdown in workShort, beam flag in workInt4.
void fireCannonBeams(EnemyPart& p, int32_t value) {
    for (const double side : {-23.0, 23.0}) {
        EnemyBullet* beam = fireBullet(9, p.x, p.y, 0.0, p.drawAngle, -1);
        attachBulletToPart(beam, p, 48.0, side, value);
    }
}

void runCannon(EnemyPart& p) {
    attachToParentPart(p);
    p.direction = p.drawAngle;
    if (p.x < -160.0 || fireSuppressedNearPlayer(p.x, p.y) || fireBlocked(p.x, p.y, 8)) {
        p.fireTimer = 0;
    } else if (partFireReady(0, p, 120, 20, p.rankAtSpawn) && p.workShort == 0) {
        p.workShort = 80;
    }
    if (p.workShort == 0) {
        p.drawAngle =
            turnToward(aimAngle(p.x, p.y, game.ship.playerX, game.ship.playerY), p.drawAngle, 3.2);
        p.workInt4 = 0;
    } else {
        if (p.workShort == 80) {
            requestEffect(25);
            fireCannonBeams(p, 0);
        } else if (p.workShort == 50) {
            p.workInt4 = 1;
            requestEffect(27);
            fireCannonBeams(p, 16);
        }
        p.workShort -= 1;
    }
    if (EnemyPart* mount = parentPartOf(p)) {
        mount->workShort = p.workShort;
        mount->drawAngle = p.drawAngle;
    }
}

struct GunBuild {
    int16_t visibleMargin;
    int32_t hitPointBase;  // 0: no hit points of its own
    int16_t radius;
};
constexpr GunBuild kGunBuilds[] = {{32, 100, 22}, {48, 240, 38}, {48, 0, 0}, {112, 0, 0}};

void setUpGun(EnemyPart& p) {
    const GunBuild& b = kGunBuilds[p.imageIndex];
    p.visibleMargin = b.visibleMargin;
    p.state = kStateActive;
    if (p.imageIndex == kShadow) {
        p.blendMode = 2;
        p.blendParam = 128;
    }
    if (b.hitPointBase == 0) {
        p.hitClass = 0;
        return;
    }
    setPartHitPoints(p.rankAtSpawn, p, b.hitPointBase);
    const HitCircle circle[] = {{b.radius, 0, 0}};
    setHitCircles(p, circle);
    p.hitClass = 3;
    p.ownHitPoints = 1;
}

void destroyGun(EnemyPart& p) {
    if (p.imageIndex == kCornerGun) explodeSmall(0, true, true, p.x, p.y);
    if (p.imageIndex == kCannonMount) explodeMedium(0, true, true, p.x, p.y);
    p.imageIndex = kGone;
    p.state = kRuinState;
}

}  // namespace

void stage1Fortress(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUpFortress(e);
        return;
    }
    moveWithGround(e.x);
    if (e.state == kStateActive && gunsSilenced(e)) e.state = kStateDestroyed;
    if (e.state == kStateDestroyed) {
        blowUpFortress(e);
    } else if (e.state == kRuinState) {
        settleRuin(e);
    }
}

void stage1FortressGun(EnemyPart& p) {
    const bool known = p.imageIndex >= kCornerGun && p.imageIndex <= kShadow;
    if (p.state == kStateSpawned && known) setUpGun(p);
    if (p.state == kStateSpawned) p.state = kStateActive;
    if (p.imageIndex == kCannon && p.state >= kStateDestroyed) {
        // It goes with its owner: one frame in its dying state, then freed.
        p.state = p.state == kStateDestroyed ? kRuinState : kStateFree;
        return;
    }
    if (p.state == kStateDestroyed) {
        if (p.imageIndex == kShadow) {
            p.state = kRuinState;  // the ruin keeps its shadow
        } else {
            destroyGun(p);
        }
    }
    if (p.state == kRuinState || p.imageIndex == kGone || p.imageIndex == kShadow ||
        p.imageIndex == kCannonMount) {
        attachToOwner(p);
        return;
    }
    if (p.state != kStateActive) return;
    if (p.imageIndex == kCornerGun) runCornerGun(p);
    if (p.imageIndex == kCannon) runCannon(p);
}
