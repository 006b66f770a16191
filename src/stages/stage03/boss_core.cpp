// The runway boss's front and back: the engine block with its two exhaust flames, which flare
// before a lunge; the front armour, which opens when the siege is broken; the ion core behind
// it, which sweeps two mirrored streams while exposed and throws rings with gaps in the
// rampage, always glowing up before it fires; and the two sponson guns on the track guards,
// which fire short aimed bursts in the rampage, lighting up first.
#include <algorithm>
#include <cmath>
#include <numbers>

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
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int32_t kTowardThePlayer = 512;

// --- the front armour

constexpr int32_t kArmourShakesFor = 30;  // of the exposed phase, before it opens
constexpr double kArmourOpenX = 128.0;

void runArmour(EnemyPart& p) {
    attachToOwner(p);
    if (p.imageIndex == kEngineBlock) return;
    const RunwayBossView view = runwayBossView(p);
    if (view.phase < kExposed) return;
    if (p.imageIndex == kArmourShut && view.phaseFrames < kArmourShakesFor) {
        p.shakeTimer = 2;
        return;
    }
    p.imageIndex = kArmourOpen;
    p.localX = approach(p.localX, 0.5, kArmourOpenX);
}

// --- the ion core: workShort its glow-up before a ring (counting down), workInt1 the rings
// fired

constexpr HitCircle kCoreCircle[] = {{36, 0, 0}};
constexpr HitCircle kSponsonCircle[] = {{22, 0, 0}};
constexpr int32_t kStreamCycle = 180;
constexpr int32_t kStreamCharge = 40;  // glowing up
constexpr int32_t kStreamUntil = 140;  // then a pause, dimmed
constexpr double kStreamSwing = 200.0;
constexpr double kStreamPeriod = 100.0;
constexpr double kStreamSpeed = 1.8;
constexpr int32_t kRingShots = 20;
constexpr double kRingSpeed = 1.5;
constexpr int32_t kRingGlow = 30;
constexpr int32_t kCoreMix = 80;
constexpr int32_t kDim = 90;
constexpr int32_t kLit = 255;

void glowToward(EnemyPart& p, int32_t target) {
    p.brightness = approachInt(8, p.brightness, target);
}

void fireStreams(EnemyPart& p, int32_t t) {
    const int32_t gap = std::max(4, fireInterval(3, kCoreMix, p.rankAtSpawn));
    if ((t - kStreamCharge) % gap != 0 || fireBlocked(p.x, p.y, 8)) return;
    const double swing =
        kStreamSwing * std::sin(2.0 * std::numbers::pi * (t - kStreamCharge) / kStreamPeriod);
    for (const double side : {-1.0, 1.0})
        fireBullet(kIonShotKind, p.x, p.y, kStreamSpeed, wrapAngleF(kTowardThePlayer + side * swing),
                   64);
}

// Every other ring is turned by half a step, so the gaps move and the player must too.
void fireRing(EnemyPart& p) {
    if (fireBlocked(p.x, p.y, 8)) return;
    const double step = 1024.0 / kRingShots;
    const double turn = p.workInt1 % 2 == 0 ? 0.0 : step / 2.0;
    for (int i = 0; i < kRingShots; ++i)
        fireBullet(kIonShotKind, p.x, p.y, kRingSpeed, wrapAngleF(turn + i * step), 64);
    p.workInt1 += 1;
}

void runCore(EnemyPart& p) {
    attachToOwner(p);
    const RunwayBossView view = runwayBossView(p);
    p.hitClass = view.phase == kSiege ? 0 : 3;  // a target once the armour has opened
    if (view.phase == kSiege || !view.mayFire) {
        glowToward(p, kDim);
        p.fireTimer = 0;
        p.workShort = 0;
        return;
    }
    if (view.phase == kExposed) {
        const int32_t t = view.phaseFrames % kStreamCycle;
        glowToward(p, t < kStreamUntil ? kLit : kDim);
        if (t >= kStreamCharge && t < kStreamUntil) fireStreams(p, t);
        return;
    }
    if (p.workShort > 0) {
        glowToward(p, kLit);
        p.workShort -= 1;
        if (p.workShort == 0) fireRing(p);
        return;
    }
    glowToward(p, kDim);
    if (partFireReady(kCoreMix, p, 45, 20, p.rankAtSpawn)) p.workShort = kRingGlow;
}

// --- the sponson guns

constexpr double kSponsonTurn = 2.4;
constexpr int32_t kSponsonLit = 2;
constexpr int32_t kSponsonFlash = 3;
constexpr ChargedBurst kSponsonBurst = {20, 3, 5, 28.0, 2.2, 4.0, kSponsonLit, kSponsonFlash,
                                        kSponsonLast};

void runSponson(EnemyPart& p) {
    attachToOwner(p);
    applyRecoil(p);
    if (burstRunning(p)) {
        stepBurst(p, kSponsonBurst);
        return;
    }
    turnTowardPlayer(p, kSponsonTurn);
    if (p.age % 4 == 0) p.imageIndex = std::max(p.imageIndex - 1, kSponsonIdle);
    const RunwayBossView view = runwayBossView(p);
    if (view.phase != kRampage || !view.mayFire) {
        p.fireTimer = 0;
        return;
    }
    if (partFireReady(70, p, 40, 15, p.rankAtSpawn)) startCharge(p, kSponsonBurst);
}

// --- the exhaust flames: they flicker, and flare while the boss drives hard

constexpr double kFlameIdle = 80.0;
constexpr double kFlameFlared = 180.0;

void runFlame(EnemyPart& p) {
    attachToOwner(p);
    const Enemy* boss = runwayBossOf(p);
    const RunwayBossView view = runwayBossView(p);
    const bool hard = view.flaring || (boss != nullptr && (boss->workShort == kDrivingIn ||
                                                           boss->workShort == kLeaving ||
                                                           std::abs(boss->workReal2) > 2.0));
    p.scalePercent = approach(p.scalePercent, 5.0, hard ? kFlameFlared : kFlameIdle);
    if (p.age % 2 == 0)
        p.imageIndex = p.imageIndex >= kFlameLast ? kFlameFirst : p.imageIndex + 1;
}

}  // namespace

void stage3BossArmour(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = p.imageIndex == kEngineBlock ? 80 : 176;
        p.hitClass = 0;
        p.state = kStateActive;
    }
    if (p.state == kStateActive) {
        runArmour(p);
    } else if (p.state == kStateDestroyed) {
        blowUpWithRunwayBoss(p);
    }
}

void stage3BossCore(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 64;
        p.hitClass = 0;
        if (p.imageIndex == kIonCore) {
            setHitCircles(p, kCoreCircle);
            p.ownHitPoints = 0;
            p.brightness = kDim;
        } else if (p.imageIndex <= kSponsonLast) {
            setHitCircles(p, kSponsonCircle);
            p.hitClass = 3;
            p.ownHitPoints = 0;
        } else if (p.imageIndex >= kFlameFirst) {
            p.blendMode = 1;
            p.scalePercent = kFlameIdle;
        }
        p.state = kStateActive;
    }
    if (p.state == kStateDestroyed) {
        if (p.imageIndex >= kFlameFirst) {
            p.state = kStateFree;
        } else {
            blowUpWithRunwayBoss(p);
        }
        return;
    }
    if (p.state != kStateActive) return;
    if (p.imageIndex == kIonCore) {
        runCore(p);
    } else if (p.imageIndex >= kFlameFirst) {
        runFlame(p);
    } else {
        runSponson(p);
    }
}
