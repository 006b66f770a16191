// The boss's front body and what it carries: two shell pods that open to throw fans of three
// shells while the boss shuttles, and a fan gun that spins up before it sprays five shots
// around the player. Each attack shows itself before it comes: the pods open and the fan gun
// winds up and spins. None of them can be hit; the body extends and draws back again during
// the transformation.
#include <algorithm>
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
#include "world/math/fire_hold.h"
#include "world/math/stepping.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int16_t kEffectLayer = 2;
constexpr int16_t kShotMargin = 64;
constexpr int16_t kMuzzleInset = 8;
constexpr int32_t kStepFrames = 3;  // pods and fan gun change image every third frame

constexpr double kExtendedX = 96.0;
constexpr double kDrawnBackX = 64.0;
constexpr int16_t kLockShake = 10;

constexpr int32_t kPodBulletKind = 12;
constexpr double kPodBulletSpeed = 2.4;
constexpr int32_t kVolleysPerCycle = 4;
// A volley fans out to the pod's own side: the angles above the boss's centre, mirrored below.
constexpr int32_t kVolleyAbove[] = {640, 576, 512};
constexpr int32_t kVolleyBelow[] = {384, 448, 512};

constexpr int32_t kFanBulletKind = 4;
constexpr double kFanBulletSpeed = 4.0;
constexpr double kSpinStep = 8.0;
constexpr double kFullSpin = 32.0;
constexpr double kFiringSpin = 30.0;
constexpr int32_t kFanShots = 5;
// The first shot is aimed; the next four step off to either side of it.
constexpr int32_t kFanSpread[kFanShots] = {0, 20, -20, 40, -40};

// --- the front body: workInt2 holds the fan gun's cycle counter

void runFrontBody(EnemyPart& p) {
    attachToOwner(p);
    const int32_t phase = transformPhase(p);
    if (phase == kBodyExtends) {
        p.localX = approach(p.localX, 1.0, kExtendedX);
    } else if (phase == kTransformed && p.localX > kDrawnBackX) {
        p.localX = approach(p.localX, 1.0, kDrawnBackX);
        if (p.localX == kDrawnBackX) {
            p.shakeTimer = kLockShake;
            requestStageSound(kLockSound);
        }
    }
}

void fallFrontBody(EnemyPart& p) {
    explodeLarge(true, true, p.x, p.y, kEffectLayer);
    passStateToOwner(p);
    p.state = kStateFree;
}

// --- shell pods: workShort 1 while a cycle runs, workInt1 frames, workInt2 the volley clock,
// workInt3 1 once armed, workInt4 volleys fired

void fireVolley(EnemyPart& p, const Enemy& boss) {
    const int32_t* angles = p.y < boss.y ? kVolleyAbove : kVolleyBelow;
    for (int i = 0; i < 3; ++i) {
        if (i == 0 && fireBlocked(p.x, p.y, kMuzzleInset)) continue;
        fireBullet(kPodBulletKind, p.x, p.y, kPodBulletSpeed, angles[i], kShotMargin);
    }
}

// Pods fire only while the boss shuttles: before it is in place and once its time is up their
// fire timer is held at 0 and they stay shut. The first time they are ready (as the boss
// drives in) only arms them.
void runPod(EnemyPart& p) {
    attachToParentPart(p);
    const Enemy* boss = bossOf(p);
    const bool shuttling = boss != nullptr && boss->workShort == kShuttling;
    if (!shuttling) {
        p.fireTimer = 0;
        p.workShort = 0;
    }
    if (partFireReady(90, p, 160, 0, p.rankAtSpawn)) {
        if (p.workInt3 == 0) {
            p.workInt3 = 1;  // the first time only arms it
        } else if (p.workShort == 0 && shuttling) {
            p.workShort = 1;
            p.workInt1 = p.workInt2 = p.workInt4 = 0;
        }
    }
    p.workInt1 += 1;
    if (p.workShort == 0) {
        if (p.workInt1 % kStepFrames == 0) p.imageIndex = std::max(p.imageIndex - 1, kPodClosed);
        return;
    }
    if (p.workInt1 % kStepFrames == 0) p.imageIndex = std::min(p.imageIndex + 1, kPodOpen);
    if (p.imageIndex != kPodOpen) return;  // a cycle runs only while the boss shuttles
    if (p.workInt2 % fireInterval(4, 90, p.rankAtSpawn) == 0) {
        fireVolley(p, *boss);
        p.workInt4 += 1;
        if (p.workInt4 >= kVolleysPerCycle) p.workShort = 0;
    }
    p.workInt2 += 1;
}

// --- fan gun: workShort 1 while a cycle runs, workInt1 its counter, workReal1 the turn
// offset, workReal2 the spin, workInt3 the stored aim (-1 none), workInt4 shots fired

void fireFanShot(EnemyPart& p) {
    int32_t angle = 0;
    if (p.workInt4 == 0) {
        const ShipState& ship = game.ship;
        p.workInt3 = aimAngle(p.x, p.y, ship.playerX, ship.playerY);
        angle = p.workInt3;
    } else {
        const int32_t side = p.y < 0.0 ? 1 : -1;
        angle = p.workInt3 + side * kFanSpread[p.workInt4];
    }
    fireBullet(kFanBulletKind, p.x, p.y, kFanBulletSpeed, angle, kShotMargin);
    p.workInt4 += 1;
    if (p.workInt4 >= kFanShots) p.workShort = 0;
}

void windDown(EnemyPart& p) {
    p.workInt3 = -1;
    p.workInt4 = 0;
    if (p.workReal2 != 0.0) {
        p.workReal1 = wrapAngleF(p.workReal1 + p.workReal2);
        p.workReal2 = approach(p.workReal2, kSpinStep, 0.0);
        return;
    }
    p.workReal1 = 0.0;
    if (p.age % kStepFrames == 1) p.imageIndex = std::max(p.imageIndex - 1, kFanGunIdle);
}

void spinAndFire(EnemyPart& p) {
    p.workInt1 += 1;
    if (p.imageIndex < kFanGunSpinning) {
        if (p.workInt1 % kStepFrames == 1) p.imageIndex += 1;
    } else {
        p.workReal2 = approach(p.workReal2, kSpinStep, p.y < 0.0 ? kFullSpin : -kFullSpin);
    }
    p.workReal1 = wrapAngleF(p.workReal1 + p.workReal2);
    const int32_t every = fireInterval(4, 1000, p.rankAtSpawn);
    const int32_t beat = fireInterval(2, 1000, p.rankAtSpawn);
    if (std::fabs(p.workReal2) > kFiringSpin && p.workInt1 % every == beat) fireFanShot(p);
}

void runFanGun(EnemyPart& p) {
    attachToParentPart(p);
    EnemyPart* body = parentPartOf(p);
    const double bodyAngle = body != nullptr ? body->drawAngle : 0.0;
    p.drawAngle = p.direction = wrapAngleF(bodyAngle + p.workReal1);
    if (partFireReady(80, p, 120, 20, p.rankAtSpawn) && p.workShort == 0) {
        p.workShort = 1;
        p.workInt1 = 0;
    }
    if (p.workShort == 0)
        windDown(p);
    else
        spinAndFire(p);
    if (body == nullptr) return;
    p.hitFlash = body->hitFlash;
    body->workInt2 = p.workInt1;
}

enum class BodyRole : uint8_t { Front, Pod, FanGun };

BodyRole roleOf(const EnemyPart& p) {
    if (p.imageIndex < kPodClosed) return BodyRole::Front;
    return p.imageIndex < kFanGunIdle ? BodyRole::Pod : BodyRole::FanGun;
}

void setUp(EnemyPart& p, BodyRole role) {
    p.hitClass = 0;
    p.visibleMargin = role == BodyRole::Front ? 96 : 32;
    if (role == BodyRole::FanGun) {
        p.workReal1 = p.workReal2 = 0.0;
        p.workInt3 = -1;
    }
    p.state = kStateActive;
}

void fall(EnemyPart& p, BodyRole role) {
    if (role == BodyRole::Front) {
        fallFrontBody(p);
        return;
    }
    if (role == BodyRole::FanGun) explodeSmall(kEffectLayer, true, true, p.x, p.y);
    p.state = kStateFree;
}

}  // namespace

void stage1BossBody(EnemyPart& p) {
    const BodyRole role = roleOf(p);
    switch (p.state) {
        case kStateSpawned:
            setUp(p, role);
            break;
        case kStateActive:
            if (role == BodyRole::Front)
                runFrontBody(p);
            else if (role == BodyRole::Pod)
                runPod(p);
            else
                runFanGun(p);
            break;
        case kStateDestroyed:
            fall(p, role);
            break;
        default:
            break;
    }
}
