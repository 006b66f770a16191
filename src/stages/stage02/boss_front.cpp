// The walking boss's front weapons: two shell pods that open and drop a string of shells
// straight down the screen, and a twin gun that turns on the player and fires six pairs a
// burst. All three have hit points of their own; once they are gone the boss walks closer.
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage02/boss.h"
#include "stages/stage02/stage02.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int16_t kMuzzleInset = 8;
constexpr int16_t kShotMargin = 64;
constexpr int kEffectLayer = 0;
constexpr int16_t kWreckState = kStateDying;

void setUpArmour(EnemyPart& p, int32_t hitPointBase, HitCircle circle) {
    setPartHitPoints(p.rankAtSpawn, p, hitPointBase);
    const HitCircle circles[] = {circle};
    setHitCircles(p, circles);
    p.visibleMargin = 32.0;
    p.hitClass = 3;
    p.ownHitPoints = 1;
    p.state = kStateActive;
}

// A destroyed front weapon stays on the hull as a wreck.
void wreck(EnemyPart& p, int32_t wreckImage) {
    explodeSmall(kEffectLayer, true, true, p.x, p.y);
    p.imageIndex = wreckImage;
    p.state = kWreckState;
}

// --- shell pods, images 0 (closed) to 4 (open), 5 the wreck. workShort 1 while a cycle runs,
// workInt1 its frame counter, workInt2 the shot counter, workInt3 shells fired.

constexpr int32_t kPodClosed = 0;
constexpr int32_t kPodOpen = 4;
constexpr int32_t kPodWreck = 5;
constexpr int32_t kShellKind = 12;
constexpr double kShellSpeed = 2.8;
constexpr int32_t kShellsPerCycle = 8;

void runPod(EnemyPart& p) {
    attachToOwner(p);
    if (partFireReady(100, p, 128, 0, p.rankAtSpawn) && p.workShort == 0 &&
        !fireBlocked(p.x, p.y, kMuzzleInset)) {
        p.workShort = 1;
        p.workInt1 = p.workInt2 = p.workInt3 = 0;
    }
    p.workInt1 += 1;
    if (p.workShort == 0) {
        if (p.workInt1 % 3 == 0) p.imageIndex = stepImageToward(p.imageIndex, kPodClosed);
    } else {
        if (p.workInt1 % 3 == 0) p.imageIndex = stepImageToward(p.imageIndex, kPodOpen);
        if (p.imageIndex == kPodOpen) {
            p.workInt2 += 1;
            if (p.workInt2 > 8 && p.workInt2 % 6 == 0) {
                fireBullet(kShellKind, p.x - 8.0, p.y, kShellSpeed, 512, kShotMargin);
                p.workInt3 += 1;
                if (p.workInt3 >= kShellsPerCycle) p.workShort = 0;
            }
        }
    }
    p.hitClass = p.imageIndex == kPodClosed ? 0 : 3;  // armoured while shut
}

// --- twin gun, image 0, 1 the wreck. workShort 1 while a burst runs, workInt1 its counter,
// workInt2 pairs fired.

constexpr int32_t kTwinGunWreck = 1;
constexpr int32_t kPairKind = 13;
constexpr double kPairSpeed = 2.9;
constexpr int32_t kPairsPerBurst = 6;

void runTwinGun(EnemyPart& p) {
    attachToOwner(p);
    const int16_t aim = aimAngle(p.x, p.y, game.ship.playerX, game.ship.playerY);
    if (partFireReady(100, p, 128, 64, p.rankAtSpawn) && p.workShort == 0 &&
        !fireBlocked(p.x, p.y, kMuzzleInset)) {
        p.workShort = 1;
        p.workInt1 = p.workInt2 = 0;
    }
    if (p.workShort == 0) {
        p.direction = turnToward(aim, p.direction, 4.8);
    } else {
        p.workInt1 += 1;
        if (p.workInt1 % fireInterval(6, 1000, p.rankAtSpawn) == 0) {
            for (const double side : {-8.0, 8.0})
                fireBullet(kPairKind, offsetX(p.x, 19.0, side, p.direction),
                           offsetY(p.y, 19.0, side, p.direction), kPairSpeed, p.direction,
                           kShotMargin);
            p.workInt2 += 1;
            if (p.workInt2 >= kPairsPerBurst) p.workShort = 0;
        }
    }
    p.drawAngle = wrapAngleF(p.direction);
}

}  // namespace

void stage2BossPod(EnemyPart& p) {
    if (p.state == kStateSpawned) setUpArmour(p, 480, {23, -14, 0});
    if (p.state == kStateActive) {
        runPod(p);
    } else if (p.state == kStateDestroyed) {
        wreck(p, kPodWreck);
    } else if (p.state == kWreckState) {
        attachToOwner(p);
    }
}

void stage2BossTwinGun(EnemyPart& p) {
    if (p.state == kStateSpawned) setUpArmour(p, 1280, {24, 0, 0});
    if (p.state == kStateActive) {
        runTwinGun(p);
    } else if (p.state == kStateDestroyed) {
        wreck(p, kTwinGunWreck);
    } else if (p.state == kWreckState) {
        attachToOwner(p);
    }
}
