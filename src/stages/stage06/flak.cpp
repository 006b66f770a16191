// The fortress's flak: a shell that slows on its way and bursts into a ring of pellets near
// where the ship was when it was fired, the twin flak guns that lob it (on the batteries, the
// lift decks and the flagship's wings), and the flak battery that carries two of them.
#include "stages/stage06/flak.h"

#include <algorithm>
#include <cmath>

#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/part_gun_steps.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage06/stage06.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"
#include "world/scoring/balance_formulas.h"

namespace {

// --- the shell: workInt1 its fuse in frames

constexpr int32_t kFollowsRank = 100;
constexpr int kShellSound = 19;
constexpr int kBurstSound = 16;
constexpr int32_t kPelletKind = 12;
constexpr double kPelletSpeed = 1.6;
constexpr int32_t kDefaultFuse = 48;
constexpr double kSlowestShare = 0.35;  // it slows to this share of its muzzle speed
constexpr int32_t kFirstFlightImage = 4;
constexpr int32_t kLastFlightImage = 7;
// Pellets in a burst by difficulty, EASY to INSANE.
constexpr int32_t kRingPellets[] = {5, 7, 9, 12};

int32_t ringPellets() {
    const int difficulty = std::clamp<int>(game.play.difficulty, 0, 3);
    return kRingPellets[difficulty];
}

// The ring is turned half a step off the line to the ship, so standing still is never hit by
// the pellet aimed straight at it; a small step sideways is always enough.
void burst(EnemyBullet& b) {
    const int32_t pellets = ringPellets();
    const double step = 1024.0 / pellets;
    const double first = aimAngle(b.x, b.y, game.ship.playerX, game.ship.playerY) + step / 2.0;
    for (int32_t i = 0; i < pellets; ++i)
        fireBullet(kPelletKind, b.x, b.y, kPelletSpeed, wrapAngleF(first + step * i), 0);
    requestEffect(kBurstSound);
    b.state = kStateDestroyed;
    b.animFrame = 8;
}

void flyShell(EnemyBullet& b) {
    b.speed = approach(b.speed, b.startSpeed / 60.0, b.startSpeed * kSlowestShare);
    velocityFromHeading(b.direction, b.speed, b.velocityX, b.velocityY);
    b.x += b.velocityX;
    b.y += b.velocityY;
    if (b.age % 3 == 0) {
        b.animFrame = b.animFrame >= kLastFlightImage || b.animFrame < kFirstFlightImage
                          ? kFirstFlightImage
                          : b.animFrame + 1;
    }
    if (b.age >= b.workInt1) burst(b);
}

// --- the twin flak gun

constexpr int32_t kGunHitPointBase = 120;
constexpr int16_t kGunRadius = 16;
constexpr double kGunMargin = 48.0;
constexpr double kTurnStep = 3.2;
constexpr double kMuzzleAhead = 24.0;
constexpr double kShellSpeed = 2.6;
constexpr double kRecoil = 6.0;
constexpr int32_t kFiringFrames = 6;
constexpr int32_t kGunIdle = 0;
constexpr int32_t kGunFiring = 1;
constexpr int32_t kGunGone = -1;
constexpr int16_t kWreckState = 4;

void setUpGun(EnemyPart& p) {
    setPartHitPoints(p.rankAtSpawn, p, kGunHitPointBase);
    const HitCircle circle[] = {{kGunRadius, 0, 0}};
    setHitCircles(p, circle);
    p.hitClass = 3;
    p.ownHitPoints = 1;
    p.visibleMargin = kGunMargin;
    p.workReal1 = p.localX;  // the place on its deck at full size
    p.workReal2 = p.localY;
    p.state = kStateActive;
}

// Gun fields: frames of the firing image in workInt1.
void aimAndFire(EnemyPart& p) {
    const double muzzleX = offsetX(p.x, kMuzzleAhead, 0.0, p.direction);
    const double muzzleY = offsetY(p.y, kMuzzleAhead, 0.0, p.direction);
    const double aim = bearingToPlayer(p.x, p.y);
    const bool held = ownerWaits(p) || gunHeld(kNearPlayer | kNearEdge, muzzleX, muzzleY) ||
                      offAim(aim, p.direction);
    if (held) {
        p.fireTimer = 0;
    } else if (partFireReady(60, p, 110, 30, p.rankAtSpawn)) {
        const double distance = std::hypot(game.ship.playerX - p.x, game.ship.playerY - p.y);
        fireFlakShell(muzzleX, muzzleY, p.direction, kShellSpeed, distance);
        p.recoil = kRecoil;
        p.imageIndex = kGunFiring;
        p.workInt1 = kFiringFrames;
    }
    if (p.workInt1 > 0 && --p.workInt1 == 0) p.imageIndex = kGunIdle;
    p.recoil = approach(p.recoil, 1.0, 0.0);
    p.direction = turnToward(aim, p.direction, kTurnStep);
    p.drawAngle = p.direction;
}

// --- the battery

constexpr int32_t kBatteryHitPointBase = 300;
constexpr int32_t kFlakGunKind = 31;
constexpr HitCircle kBatteryCircles[] = {{36, 0, 0}};
constexpr PartPlacement kBatteryGuns[] = {
    {PartList::Over, 0, kFlakGunKind, kGunIdle, 8.0, -20.0, 512, kOnOwner},
    {PartList::Over, 1, kFlakGunKind, kGunIdle, 8.0, 20.0, 512, kOnOwner},
};

void setUpBattery(Enemy& e) {
    setEnemyHitPoints(e.rankAtSpawn, e, kBatteryHitPointBase);
    setHitCircles(e, kBatteryCircles);
    e.hitClass = 3;
    e.imageIndex = 0;
    e.drawAngle = 0;
    e.visibleMargin = 64;
    e.removeMargin = 96;
    e.shadowOffset = 2;
    e.x = e.entryEdge == -1 ? 368.0 : e.x + 48.0;
    if (!addPartsFromTable(e, kBatteryGuns)) return;
    e.state = kStateActive;
}

bool bothGunsGone(const Enemy& e) {
    return listedPartState(e, PartList::Over, 0) >= kStateDestroyed &&
           listedPartState(e, PartList::Over, 1) >= kStateDestroyed;
}

}  // namespace

void fireFlakShell(double x, double y, double angle, double speed, double distance) {
    EnemyBullet* shell = fireBullet(kFlakShellKind, x, y, speed, angle, 64);
    if (shell == nullptr) return;
    // It slows from its muzzle speed toward a third of it: the fuse puts the burst just short
    // of where the ship was.
    const double travelled = std::max(distance - 48.0, 32.0);
    shell->workInt1 = std::clamp(static_cast<int32_t>(travelled / (speed * 0.6)), 24, 110);
}

void stage6FlakShell(EnemyBullet& b) {
    if (b.state == kStateSpawned) {
        b.speed = bulletSpeed(b.speed, kFollowsRank, game.play.values.rank);
        b.startSpeed = b.speed;
        if (b.workInt1 <= 0) b.workInt1 = kDefaultFuse;
        velocityFromHeading(b.direction, b.speed, b.velocityX, b.velocityY);
        requestEffect(kShellSound);
        b.hitRadius[0] = 6;
        b.hitOffsetX[0] = 0;
        b.hitOffsetY[0] = 0;
        b.animFrame = kFirstFlightImage;
        b.drawAngle = b.direction;  // the shell's picture is long: it points the way it flies
        b.state = kStateActive;
    } else if (b.state == kStateActive) {
        flyShell(b);
    } else if (b.state == kStateDestroyed) {
        bulletEndAnimation(b);
    }
}

// A gun on a rising deck sits closer to the deck's centre while the deck is still small.
void stage6FlakGun(EnemyPart& p) {
    if (p.state == kStateSpawned) setUpGun(p);
    const double deckScale = p.scalePercent / 100.0;
    p.localX = p.workReal1 * deckScale;
    p.localY = p.workReal2 * deckScale;
    attachToOwner(p);
    if (p.state == kStateActive) {
        p.hitClass = p.scalePercent == 100.0 ? 3 : 0;
        aimAndFire(p);
        applyRecoil(p);
    } else if (p.state == kStateDestroyed) {
        if (p.imageIndex != kGunGone) explodeSmall(0, true, true, p.x, p.y);
        p.imageIndex = kGunGone;
        p.state = kWreckState;
    }
}

void stage6FlakBattery(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUpBattery(e);
        return;
    }
    moveWithGround(e.x);
    if (e.state == kStateActive && bothGunsGone(e)) e.state = kStateDestroyed;
    if (e.state == kStateDestroyed) {
        explodeMedium(0, true, true, e.x, e.y);
        e.state = kStateFree;
    }
}
