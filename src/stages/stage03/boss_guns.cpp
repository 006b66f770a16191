// The runway boss's guns on its deck: the main turret, which tracks the player and, after a
// short halt that gives it away, fires twin ion shots in every phase; and the four side hatches,
// which open in pairs during the siege and throw fans of pellets at the player, stay shut while
// the core is exposed and are blown off when the rampage begins.
#include <algorithm>

#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage03/boss.h"
#include "stages/stage03/gun_bursts.h"
#include "stages/stage03/stage03.h"
#include "stages/stage03/stage03_kinds.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int16_t kEffectLayer = 2;
constexpr int16_t kWreckState = 4;

// --- the main turret: workShort its halt before a shot (counting down)

constexpr HitCircle kTurretCircle[] = {{48, 0, 0}};
constexpr double kTurretTurn[] = {2.0, 1.6, 2.8};       // by phase
constexpr int32_t kTurretInterval[] = {30, 45, 24};  // fire interval base by phase
constexpr int32_t kTurretMix = 80;
constexpr int32_t kTurretHalt = 18;
constexpr double kBarrelAhead = 58.0;
constexpr double kBarrelApart = 14.0;
constexpr double kTurretShotSpeed = 2.3;
constexpr double kTurretRecoil = 8.0;

void fireTwin(EnemyPart& p) {
    for (const double side : {-kBarrelApart, kBarrelApart}) {
        const double x = offsetX(p.x, kBarrelAhead, side, p.drawAngle);
        const double y = offsetY(p.y, kBarrelAhead, side, p.drawAngle);
        if (!fireBlocked(x, y, 8)) fireBullet(kIonShotKind, x, y, kTurretShotSpeed, p.drawAngle, 64);
    }
    p.recoil = kTurretRecoil;
}

void runTurret(EnemyPart& p) {
    attachToOwner(p);
    applyRecoil(p);
    const RunwayBossView view = runwayBossView(p);
    const int32_t phase = std::clamp(view.phase, 0, 2);
    if (p.workShort > 0) {
        p.workShort -= 1;
        if (p.workShort == 0 && view.mayFire) fireTwin(p);
        return;
    }
    turnTowardPlayer(p, kTurretTurn[phase]);
    if (!view.mayFire) {
        p.fireTimer = 0;
        return;
    }
    if (partFireReady(kTurretMix, p, kTurretInterval[phase], 20, p.rankAtSpawn))
        p.workShort = kTurretHalt;
}

// --- the side hatches: workInt4 1 once blown off

constexpr int32_t kHatchCycle = 200;  // the two pairs take turns
constexpr int32_t kHatchFiresFrom = 30;
constexpr int32_t kHatchFiresUntil = 90;
constexpr int32_t kHatchClosesAt = 100;
constexpr int32_t kFirstHatchEntry = 4;
constexpr int32_t kPelletKind = 5;
constexpr double kPelletSpeed = 2.4;
constexpr int32_t kFanSpread = 22;
constexpr int32_t kHatchMix = 70;
constexpr int16_t kBlownBrightness = 80;
constexpr HitCircle kHatchCircle[] = {{26, 0, 0}};

void fireHatchFan(EnemyPart& p) {
    if (fireBlocked(p.x, p.y, 8)) return;
    const ShipState& ship = game.ship;
    const int16_t aim = aimAngle(p.x, p.y, ship.playerX, ship.playerY);
    for (const int32_t offset : {-kFanSpread, 0, kFanSpread})
        fireBullet(kPelletKind, p.x, p.y, kPelletSpeed, wrapAngleF(aim + offset), 64);
}

void runHatch(EnemyPart& p) {
    attachToOwner(p);
    if (p.workInt4 == 1) return;
    const RunwayBossView view = runwayBossView(p);
    if (view.phase == kRampage) {
        explodeSmall(kEffectLayer, true, true, p.x, p.y);
        p.workInt4 = 1;
        p.imageIndex = kHatchShut;
        p.brightness = kBlownBrightness;
        p.hitClass = 0;
        return;
    }
    p.hitClass = p.imageIndex >= kHatchOpen - 1 ? 3 : 0;  // a target only while open
    const int32_t pair = (p.listIndex - kFirstHatchEntry) / 2;
    const int32_t t = view.phaseFrames % kHatchCycle;
    const bool myTurn = view.phase == kSiege && view.mayFire &&
                        (view.phaseFrames / kHatchCycle) % 2 == pair && t < kHatchClosesAt;
    if (p.age % 3 == 0)
        p.imageIndex = std::clamp(p.imageIndex + (myTurn ? 1 : -1), kHatchShut, kHatchOpen);
    if (!myTurn || p.imageIndex != kHatchOpen || t < kHatchFiresFrom || t >= kHatchFiresUntil)
        return;
    const int32_t gap = fireInterval(10, kHatchMix, p.rankAtSpawn);
    if ((t - kHatchFiresFrom) % gap == 0) fireHatchFan(p);
}

}  // namespace

void stage3BossTurret(EnemyPart& p) {
    switch (p.state) {
        case kStateSpawned:
            p.visibleMargin = 80;
            setHitCircles(p, kTurretCircle);
            p.hitClass = 3;
            p.ownHitPoints = 0;  // shots that hit it hurt the boss
            p.imageIndex = kTurretAlive;
            p.state = kStateActive;
            break;
        case kStateActive:
            runTurret(p);
            break;
        case kStateDestroyed:
            explodeMedium(kEffectLayer, true, true, p.x, p.y);
            p.imageIndex = kTurretWreck;
            p.hitClass = 0;
            p.state = kWreckState;
            break;
        case kWreckState:
            attachToOwner(p);  // it stays on the wreck
            break;
        default:
            break;
    }
}

void stage3BossHatch(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 40;
        setHitCircles(p, kHatchCircle);
        p.ownHitPoints = 0;
        p.hitClass = 0;
        p.imageIndex = kHatchShut;
        p.state = kStateActive;
    }
    if (p.state == kStateActive) {
        runHatch(p);
    } else if (p.state == kStateDestroyed) {
        blowUpWithRunwayBoss(p);
    }
}
