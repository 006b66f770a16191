// The boss's two arms and the guns at their tips. The arms are part of its body (shots that
// hit them hurt the boss); their guns aim at the player and fire single shots until the boss is
// down to two thirds of its hit points, when both blow off and the transformation begins:
// the arms slide out and swing about one after the other, each locking in with a clunk.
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
#include "world/math/local_offset.h"
#include "world/math/stepping.h"

namespace {

constexpr int16_t kEffectLayer = 2;
constexpr int32_t kFirstArm = 0;
constexpr int32_t kGoneGun = -1;
constexpr int32_t kDeadArmImage = 5;

constexpr double kSlideOutY = 53.0;
constexpr double kSlideStep = 1.6;
constexpr int32_t kFramesOutBeforeSwing = 20;
constexpr double kSwingStep = 4.0;
constexpr double kSwungRound = 512.0;
constexpr double kFirstSwingStartsBody = 64.0;
constexpr int16_t kLockShake = 10;

constexpr double kGunMuzzle = 18.0;
constexpr double kGunTurnRate = 4.8;
constexpr int32_t kGunBulletKind = 13;
constexpr double kGunBulletSpeed = 3.6;
constexpr int16_t kMuzzleInset = 8;
constexpr int16_t kShotMargin = 64;

// Two circles along each arm; the second arm mirrors the first.
constexpr HitCircle kArmCircles[2][2] = {{{40, -88, -22}, {38, -33, -17}},
                                         {{40, -88, 22}, {38, -33, 17}}};

void setUpArm(EnemyPart& p) {
    p.visibleMargin = 160;
    setHitCircles(p, kArmCircles[p.imageIndex == kFirstArm ? 0 : 1]);
    p.hitClass = 3;
    p.ownHitPoints = 0;
}

// The front body the arms hang on shakes as a part locks into place.
void lockIntoPlace(EnemyPart& p) {
    EnemyPart* body = parentPartOf(p);
    if (body != nullptr) body->shakeTimer = kLockShake;
    requestStageSound(kLockSound);
}

// Both arms slide outward; once the first is out it counts frames (workInt1) before it swings.
void slideOut(EnemyPart& p, bool first) {
    const double target = first ? -kSlideOutY : kSlideOutY;
    p.localY = approach(p.localY, kSlideStep, target);
    if (!first || p.localY != target) return;
    p.workInt1 += 1;
    if (p.workInt1 == 1) lockIntoPlace(p);
    if (p.workInt1 > kFramesOutBeforeSwing) advanceTransform(p, kFirstArmTurns);
}

// The first arm swings the short way round, taking the half turn from 0 upward.
void swingFirstArm(EnemyPart& p, int32_t phase) {
    p.drawAngle = turnToward(kSwungRound, p.drawAngle, kSwingStep);
    p.direction = p.drawAngle;
    if (phase == kFirstArmTurns && p.drawAngle > kFirstSwingStartsBody)
        advanceTransform(p, kBodyExtends);
}

// The second arm swings the other way round, mirroring the first.
void swingSecondArm(EnemyPart& p) {
    p.drawAngle = wrapAngleF(p.drawAngle - kSwingStep);
    p.direction = p.drawAngle;
    if (p.drawAngle != kSwungRound) return;
    advanceTransform(p, kTurretTurns);
    lockIntoPlace(p);
}

void runArm(EnemyPart& p) {
    attachToParentPart(p);
    const bool first = p.imageIndex == kFirstArm;
    const int32_t phase = transformPhase(p);
    if (phase == kArmsSlideOut) {
        slideOut(p, first);
    } else if (first && (phase == kFirstArmTurns || phase == kBodyExtends)) {
        swingFirstArm(p, phase);
    } else if (!first && phase == kBodyExtends) {
        swingSecondArm(p);
    }
}

// Blown off: from then on it is an invisible marker (state 4) the transformation waits for.
void blowOffGun(EnemyPart& p) {
    p.state = kStateDying;
    p.imageIndex = kGoneGun;
    explodeSmall(kEffectLayer, true, true, p.x, p.y);
}

bool bossDownToTwoThirds(const EnemyPart& p) {
    const Enemy* boss = bossOf(p);
    return boss != nullptr && boss->hitPoints <= boss->maxHitPoints * 2 / 3;
}

void runArmGun(EnemyPart& p) {
    attachToParentPart(p);
    if (p.state == kStateDestroyed || (p.state == kStateActive && bossDownToTwoThirds(p))) {
        blowOffGun(p);
        return;
    }
    if (p.state != kStateActive) return;
    const double muzzleX = offsetX(p.x, kGunMuzzle, 0.0, p.direction);
    const double muzzleY = offsetY(p.y, kGunMuzzle, 0.0, p.direction);
    const ShipState& ship = game.ship;
    const int16_t aim = aimAngle(p.x, p.y, ship.playerX, ship.playerY);
    if (!fireBlocked(muzzleX, muzzleY, kMuzzleInset) && partFireReady(80, p, 64, 20, p.rankAtSpawn))
        fireBullet(kGunBulletKind, muzzleX, muzzleY, kGunBulletSpeed, p.direction, kShotMargin);
    p.direction = turnToward(aim, p.direction, kGunTurnRate);
    p.drawAngle = p.direction;
}

}  // namespace

void stage1BossArm(EnemyPart& p) {
    const bool gun = p.imageIndex == kArmGun || p.imageIndex == kGoneGun;
    if (p.state == kStateSpawned) {
        if (gun)
            p.visibleMargin = 32;
        else
            setUpArm(p);
        p.state = kStateActive;
        return;
    }
    if (gun) {
        runArmGun(p);
    } else if (p.state == kStateActive) {
        runArm(p);
    } else {
        // Down with the boss: the arm stays where it fell until the front body is gone.
        p.imageIndex = kDeadArmImage;
        moveWithGround(p.x);
    }
}
