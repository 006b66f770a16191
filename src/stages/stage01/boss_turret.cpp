// The boss's turret: a base that is the boss's core (shots that hit it hurt the boss) with three
// guns. It rides facing backwards until the transformation turns it round; from then on it
// tracks the player and its guns fire together in short, visible pulses: the base holds its
// aim while they fire, so the player can step out of the line between pulses. The overlays
// draw the turned turret once more over the front body.
#include <cmath>

#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage01/boss.h"
#include "stages/stage01/stage01.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/local_offset.h"

namespace {

constexpr int16_t kEffectLayer = 2;
constexpr double kTurretTurnRate = 3.2;
constexpr double kFacingForward = 512.0;
constexpr double kNearlyRound = 256.0;
constexpr HitCircle kBaseCircle[] = {{48, 0, 0}};
// A gun's pulse: it fires on the sixth frame of twelve.
constexpr int32_t kPulseShot = 6;
constexpr int32_t kPulseEnd = 12;
constexpr int32_t kGunBulletKind = 3;
constexpr double kGunBulletSpeed = 4.8;
constexpr double kMuzzle = 58.0;
constexpr double kGunRecoil = 16.0;
constexpr int16_t kShotMargin = 64;
// The overlays copy the turret part whose extraParts entry is 12 below their own.
constexpr int16_t kOverlayEntryOffset = 12;

// The fire counter the guns write into the base each frame (workInt1 of both).
int32_t& fireCounter(EnemyPart& p) {
    return p.workInt1;
}

void setUpBase(EnemyPart& p) {
    p.visibleMargin = 64;
    setHitCircles(p, kBaseCircle);
    p.hitClass = 3;
    p.ownHitPoints = 0;
}

void turnBase(EnemyPart& p, double target) {
    p.drawAngle = turnToward(target, p.drawAngle, kTurretTurnRate);
    p.direction = p.drawAngle;
}

void runBase(EnemyPart& p) {
    attachToOwner(p);
    if (fireCounter(p) != 0) return;  // it holds its aim while its guns fire
    const int32_t phase = transformPhase(p);
    if (phase == kTurretTurns) {
        turnBase(p, kFacingForward);
        if (std::abs(angleDeltaF(kFacingForward, p.drawAngle)) < kNearlyRound)
            advanceTransform(p, kTransformed);
    } else if (phase == kTransformed) {
        const ShipState& ship = game.ship;
        turnBase(p, aimAngle(p.x, p.y, ship.playerX, ship.playerY));
    }
}

// Falls with the boss; a base destroyed on its own would take the boss down with it.
void fallBase(EnemyPart& p) {
    explodeLarge(true, true, p.x, p.y, kEffectLayer);
    Enemy* boss = bossOf(p);
    if (boss != nullptr && boss->state < kStateDestroyed) boss->state = kStateDestroyed;
    p.state = kStateFree;
}

void runGun(EnemyPart& p) {
    EnemyPart* base = parentPartOf(p);
    attachToParentPart(p);
    applyRecoil(p);
    if (base == nullptr) return;
    p.drawAngle = base->drawAngle;
    int32_t& counter = fireCounter(p);
    if (transformPhase(p) == kTransformed) {
        p.direction = base->drawAngle;
        if (partFireReady(40, p, 48, 20, p.rankAtSpawn) && counter == 0) {
            counter = 1;
        } else if (counter > 0) {
            counter += 1;
        }
        if (counter == kPulseShot) {
            fireBullet(kGunBulletKind, offsetX(p.x, kMuzzle, 0.0, p.drawAngle),
                       offsetY(p.y, kMuzzle, 0.0, p.drawAngle), kGunBulletSpeed, p.drawAngle,
                       kShotMargin);
            p.recoil = kGunRecoil;
        }
        if (counter >= kPulseEnd) counter = 0;
    }
    fireCounter(*base) = counter;
    p.hitFlash = base->hitFlash;
}

}  // namespace

void stage1BossTurret(EnemyPart& p) {
    const bool base = p.imageIndex == kTurretBase;
    switch (p.state) {
        case kStateSpawned:
            if (base)
                setUpBase(p);
            else
                p.visibleMargin = 64;
            p.state = kStateActive;
            break;
        case kStateActive:
            if (base)
                runBase(p);
            else
                runGun(p);
            break;
        case kStateDestroyed:
            if (base)
                fallBase(p);
            else
                p.state = kStateFree;
            break;
        default:
            break;
    }
}

// Hidden (image -1) with its image kept in workInt1 until the transformation is complete;
// it follows the turret part it copies and goes when that part does.
void stage1BossOverlay(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 128;
        p.workInt1 = p.imageIndex;
        p.imageIndex = -1;
        p.state = kStateActive;
    }
    if (p.state != kStateActive) {
        p.state = kStateFree;
        return;
    }
    const Enemy* boss = bossOf(p);
    const EnemyPart* turret =
        boss != nullptr ? listedPart(*boss, PartList::Over, p.listIndex - kOverlayEntryOffset)
                        : nullptr;
    if (turret == nullptr || turret->state != kStateActive) {
        p.state = kStateFree;
        return;
    }
    p.x = turret->x;
    p.y = turret->y;
    p.drawAngle = turret->drawAngle;
    p.attached = turret->attached;  // placed where the turret is, so it is drawn
    if (transformPhase(p) == kTransformed) p.imageIndex = p.workInt1;
}
