// The stage's small flyers. The lancer dives in from ahead, bends toward the player's row and
// throws one gold needle as it passes; the gunboat slides in, brakes and lets its turret
// (shared with the small craft other stages send here) fire while it hovers, then climbs away.
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage09/stage09.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/stepping.h"

namespace {

constexpr int32_t kNeedleKind = 16;
constexpr int16_t kShotMargin = 16;
constexpr int16_t kEffectLayer = 2;
constexpr int32_t kGunKind = 29;
constexpr int32_t kTowardMinusX = 512;

// --- the lancer: workInt1 frames flown, workShort 1 once it has thrown its needle

constexpr double kLancerSpeed = 3.2;
constexpr double kLancerTurn = 3.0;
constexpr int32_t kLancerSteerFrames = 48;  // it bends toward the player only this long
constexpr HitCircle kLancerCircles[] = {{12, 0, 0}};

void setUpLancer(Enemy& e) {
    stage9SetUpFlyer(e, {2, 24, 32, 24, kLancerSpeed});
    e.drawAngle = kTowardMinusX;
    setHitCircles(e, kLancerCircles);
    setEnemyHitPoints(e.rankAtSpawn, e, 24);
    e.state = kStateActive;
}

void flyLancer(Enemy& e) {
    const ShipState& ship = game.ship;
    if (e.workInt1 < kLancerSteerFrames) {
        const int16_t aim = aimAngle(e.x, e.y, ship.playerX, ship.playerY);
        e.direction = turnToward(aim, e.direction, kLancerTurn);
    }
    e.workInt1 += 1;
    e.drawAngle = static_cast<int16_t>(angleIndex(e.direction));
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    e.x += e.velocityX;
    e.y += e.velocityY;
    if (e.workShort == 0 && enemyFireReady(70, 80, e, 20, e.rankAtSpawn) &&
        !fireBlocked(e.x, e.y, 8)) {
        fireBullet(kNeedleKind, e.x, e.y, 3.0, aimAngle(e.x, e.y, ship.playerX, ship.playerY),
                   kShotMargin);
        e.workShort = 1;
    }
}

// --- the gunboat: workInt1 frames hovered; phase 1 opens the turret

constexpr double kGunboatSpeed = 2.4;
constexpr double kGunboatBrake = 0.05;
constexpr double kHoverX = 236.0;
constexpr int32_t kHoverFrames = 180;
constexpr HitCircle kGunboatCircles[] = {{18, 0, 0}, {12, -16, 0}};

void setUpGunboat(Enemy& e) {
    stage9SetUpFlyer(e, {2, 40, 48, 32, kGunboatSpeed});
    e.drawAngle = kTowardMinusX;
    const PartPlacement parts[] = {{PartList::Over, 0, kGunKind, 0, 4.0, 0.0, kTowardMinusX, kOnOwner}};
    if (!addPartsFromTable(e, parts)) return;
    setHitCircles(e, kGunboatCircles);
    setEnemyHitPoints(e.rankAtSpawn, e, 180);
    e.state = kStateActive;
}

void flyGunboat(Enemy& e) {
    if (e.phase == 0 && e.x < kHoverX) e.phase = 1;
    if (e.phase == 1) {
        e.speed = approach(e.speed, kGunboatBrake, 0.0);
        e.workInt1 += 1;
        if (e.workInt1 > kHoverFrames) e.phase = 2;
    } else if (e.phase == 2) {
        e.direction = e.y < 0.0 ? 768 : 256;  // peels off to the nearer side
        e.speed = approach(e.speed, kGunboatBrake, kGunboatSpeed);
    }
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    e.x += e.velocityX;
    e.y += e.velocityY;
}

}  // namespace

void stage9Enemy28(Enemy& e) {
    if (e.state == kStateSpawned) setUpLancer(e);
    if (e.state == kStateActive) flyLancer(e);
    if (e.state == kStateDestroyed) destroyEnemyWithDebris(kEffectLayer, e, 2);
}

void stage9Enemy29(Enemy& e) {
    if (e.state == kStateSpawned) setUpGunboat(e);
    if (e.state == kStateActive) flyGunboat(e);
    if (e.state == kStateDestroyed) destroyEnemyWithDebris(kEffectLayer, e, 1);
}

// The turret of a flyer: it turns toward the player all the time and fires a short burst of
// needles whenever its owner's phase is 1 (the owner opens it so).
void stage9Part29(EnemyPart& p) {
    if (!stage9FollowOwner(p, 24.0)) return;
    const Enemy* owner = partOwner(p);
    const ShipState& ship = game.ship;
    p.direction = turnToward(aimAngle(p.x, p.y, ship.playerX, ship.playerY), p.direction, 8.0);
    p.drawAngle = p.direction;
    if (owner == nullptr || owner->phase != 1) {
        p.fireTimer = 0;
        return;
    }
    if (partFireReady(80, p, 60, 10, p.rankAtSpawn) && !fireBlocked(p.x, p.y, 8)) {
        for (const int32_t spread : {-24, 0, 24})
            fireBullet(kNeedleKind, p.x, p.y, 2.6, p.direction + spread, kShotMargin);
    }
}
