// The walking boss's core, the one target whose destruction destroys the boss, and the three
// weapons it carries. At first it faces +x, away from the player, and only its fan gun fights;
// once the boss is weakened (front weapons and two hatches gone, or the core itself down to a
// third) it turns about, tracks the player, and its twin-beam gun and fan pods join in.
#include <cmath>

#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage02/boss.h"
#include "stages/stage02/stage02.h"
#include "stages/stage_bosses.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/stepping.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int kEffectLayer = 0;
constexpr int16_t kShotMargin = 64;
constexpr int16_t kMuzzleInset = 8;

int16_t bearingToPlayer(const EnemyPart& p) {
    return aimAngle(p.x, p.y, game.ship.playerX, game.ship.playerY);
}

// --- the core. workInt1: 0 facing +x, 1 turning about, 2 turned and fighting. Its carried
// weapons report into it: the beam gun's countdown into workShort, a fan weapon's cycle into
// workInt2; while either runs it holds its heading.

void setUpCore(EnemyPart& p) {
    setUpBossCore(p, kWalkerBossKind);
    const HitCircle circles[] = {{48, 0, 0}, {32, 0, -48}, {32, 0, 48}, {32, -48, 0}};
    setHitCircles(p, circles);
    p.visibleMargin = 96.0;
    p.hitClass = 3;
    p.state = kStateActive;
}

void runCore(EnemyPart& p) {
    attachToOwner(p);
    if (p.workInt1 == 1) {
        p.drawAngle = turnToward(512.0, p.drawAngle, 4.0);
        if (p.drawAngle == 512.0) p.workInt1 = 2;
    }
    if (p.workInt1 >= 2 && p.workShort == 0 && p.workInt2 == 0)
        p.drawAngle = turnToward(bearingToPlayer(p), p.drawAngle, 3.2);
    Enemy* boss = walkerBossOf(p);
    if (boss == nullptr) return;
    if (p.workInt1 == 0 && boss->workInt1 > kFrontDisarmed) p.workInt1 = 1;
    if (p.hitPoints < p.maxHitPoints / 3 && boss->workInt1 < kCoreFights)
        boss->workInt1 = kCoreFights;
}

void destroyCore(EnemyPart& p) {
    explodeLarge(true, true, p.x, p.y, kEffectLayer);
    passStateToOwner(p);
    p.state = kStateFree;
}

bool coreFights(const EnemyPart& core) {
    return core.workInt1 == 2;
}

// --- the beam gun: two beams side by side. workShort its countdown, workInt4 the beam flag.

void fireTwinBeams(EnemyPart& p, int32_t value) {
    for (const double side : {-13.0, 13.0}) {
        EnemyBullet* beam = fireBullet(9, p.x, p.y, 15.0, p.direction, -1);
        attachBulletToPart(beam, p, 48.0, side, value);
    }
}

void runBeamGun(EnemyPart& p, EnemyPart& core) {
    attachToParentPart(p);
    applyRecoil(p);
    p.drawAngle = p.direction = core.drawAngle;
    if (partFireReady(100, p, 120, 20, p.rankAtSpawn) && p.workShort == 0 && coreFights(core))
        p.workShort = 80;
    if (p.workShort == 0) {
        p.workInt4 = 0;
    } else {
        if (p.workShort == 80) {
            requestEffect(kChargeSound);
            fireTwinBeams(p, 0);
        } else if (p.workShort == 50) {
            p.recoil = 16.0;
            p.workInt4 = 1;
            requestEffect(kWideBeamSound);
            fireTwinBeams(p, 16);
        }
        p.workShort -= 1;
    }
    core.workShort = p.workShort;
    p.hitFlash = core.hitFlash;
}

// --- fan pods, images 2 (closed) to 5 (open): a cycle sweeps pairs of shells from wide on
// both sides to straight ahead and out again. workShort 1 while cycling, workInt1 the frame
// counter, workInt3 the shot clock, workInt2 the spread.

constexpr int32_t kShellKind = 12;
constexpr int32_t kWidestSpread = 192;
constexpr int32_t kSpreadStep = 64;

void fireFanPair(EnemyPart& p) {
    const double x = p.x + 6.0;
    if (!fireBlocked(x, p.y, kMuzzleInset)) {
        fireBullet(kShellKind, x, p.y, 2.9, p.drawAngle - p.workInt2, kShotMargin);
        if (p.workInt2 != 0)
            fireBullet(kShellKind, x, p.y, 2.9, p.drawAngle + p.workInt2, kShotMargin);
    }
    p.workInt2 -= kSpreadStep;
    if (p.workInt2 < -kWidestSpread) p.workShort = 0;
}

void runFanPod(EnemyPart& p, EnemyPart& core) {
    attachToParentPart(p);
    if (!coreFights(core)) {
        p.fireTimer = 0;
    } else if (partFireReady(100, p, 240, 10, p.rankAtSpawn) && p.workShort == 0) {
        p.workShort = 1;
        p.workInt1 = p.workInt3 = 0;
        p.workInt2 = kWidestSpread;
    }
    p.workInt1 += 1;
    if (p.workShort == 0) {
        if (p.workInt1 % 3 == 0) p.imageIndex = stepImageToward(p.imageIndex, kFanPodClosed);
    } else {
        if (p.workInt1 % 3 == 0) p.imageIndex = stepImageToward(p.imageIndex, kFanPodOpen);
        if (p.imageIndex == kFanPodOpen) {
            if (p.workInt3 % fireInterval(5, 100, p.rankAtSpawn) == 0) fireFanPair(p);
            p.workInt3 += 1;
        }
    }
    p.hitFlash = core.hitFlash;
    p.drawAngle = core.drawAngle;
    core.workInt2 = p.workShort;
}

// --- the fan gun, images 6 (idle) to 9 (spinning): it winds up, spins and throws five
// widening volleys around the player. workShort 1 while cycling, workInt3 the counter,
// workInt1 the stored aim (-1 none), workInt2 volleys fired, workReal4 the turn offset,
// workReal5 the spin.

constexpr int32_t kFanBulletKind = 4;
constexpr double kSpinStep = 8.0;
constexpr double kFullSpin = 32.0;
constexpr double kFiringSpin = 30.0;
struct Volley {
    int32_t spread;  // 0: one bullet at the aim, else a pair either side
    double speed;
};
constexpr Volley kVolleys[] = {{0, 3.8}, {30, 3.6}, {90, 3.4}, {60, 3.2}, {120, 3.0}};

void fireVolley(EnemyPart& p) {
    if (p.workInt2 == 0) p.workInt1 = bearingToPlayer(p);
    const Volley& v = kVolleys[p.workInt2];
    if (v.spread == 0) {
        fireBullet(kFanBulletKind, p.x, p.y, v.speed, p.workInt1, kShotMargin);
    } else {
        fireBullet(kFanBulletKind, p.x, p.y, v.speed, p.workInt1 - v.spread, kShotMargin);
        fireBullet(kFanBulletKind, p.x, p.y, v.speed, p.workInt1 + v.spread, kShotMargin);
    }
    p.workInt2 += 1;
    if (p.workInt2 >= static_cast<int32_t>(std::size(kVolleys))) p.workShort = 0;
}

void windDown(EnemyPart& p) {
    p.workInt1 = -1;
    p.workInt2 = 0;
    if (p.workReal5 == 0.0) {
        if (p.age % 3 == 1) p.imageIndex = stepImageToward(p.imageIndex, kFanGunIdle);
        p.workReal4 = 0.0;
        return;
    }
    p.workReal4 = wrapAngleF(p.workReal4 + p.workReal5);
    p.workReal5 = approach(p.workReal5, kSpinStep, 0.0);
}

void spinAndFire(EnemyPart& p) {
    p.workInt3 += 1;
    if (p.imageIndex < kFanGunSpinning) {
        if (p.workInt3 % 3 == 1) p.imageIndex += 1;
    } else {
        const double spin = p.listIndex % 2 == 0 ? kFullSpin : -kFullSpin;
        p.workReal5 = approach(p.workReal5, kSpinStep, spin);
    }
    p.workReal4 = wrapAngleF(p.workReal4 + p.workReal5);
    const int32_t every = fireInterval(4, 1000, p.rankAtSpawn);
    const int32_t beat = fireInterval(2, 1000, p.rankAtSpawn);
    if (std::fabs(p.workReal5) > kFiringSpin && p.workInt3 % every == beat) fireVolley(p);
}

void runFanGun(EnemyPart& p, EnemyPart& core) {
    attachToParentPart(p);
    p.drawAngle = p.direction = wrapAngleF(core.drawAngle + p.workReal4);
    if (partFireReady(100, p, 120, 20, p.rankAtSpawn) && p.workShort == 0) {
        p.workShort = 1;
        p.workInt3 = 0;
    }
    if (p.workShort == 0) {
        windDown(p);
    } else {
        spinAndFire(p);
    }
    p.hitFlash = core.hitFlash;
    core.workInt2 = p.workShort;
}

enum class CoreRole : uint8_t { BeamGun, Core, FanPod, FanGun };

CoreRole roleOf(int32_t variant) {
    if (variant == kBeamGunVariant) return CoreRole::BeamGun;
    if (variant == kCoreVariant) return CoreRole::Core;
    return variant < kFanGunIdle ? CoreRole::FanPod : CoreRole::FanGun;
}

void setUpCarried(EnemyPart& p, CoreRole role) {
    p.visibleMargin = role == CoreRole::BeamGun ? 48.0 : role == CoreRole::FanPod ? 16.0 : 32.0;
    if (role == CoreRole::FanGun) {
        p.workInt1 = -1;
        p.workReal4 = p.workReal5 = 0.0;
        p.workInt2 = 0;
    }
    p.state = kStateActive;
}

void runCarried(EnemyPart& p, CoreRole role) {
    EnemyPart* core = parentPartOf(p);
    if (core == nullptr) return;
    if (role == CoreRole::BeamGun) {
        runBeamGun(p, *core);
    } else if (role == CoreRole::FanPod) {
        runFanPod(p, *core);
    } else {
        runFanGun(p, *core);
    }
}

// What the core carries goes with it: the fan gun bursts, the rest is simply gone.
void endCarried(EnemyPart& p, CoreRole role) {
    if (role == CoreRole::BeamGun && p.state == kStateDestroyed) {
        p.state = kStateDying;
        return;
    }
    if (role == CoreRole::FanGun && p.state == kStateDestroyed)
        explodeSmall(kEffectLayer, true, true, p.x, p.y);
    p.state = kStateFree;
}

}  // namespace

void stage2BossCore(EnemyPart& p) {
    const CoreRole role = roleOf(p.imageIndex);
    if (role == CoreRole::Core) {
        if (p.state == kStateSpawned) setUpCore(p);
        if (p.state == kStateActive) {
            runCore(p);
        } else if (p.state == kStateDestroyed) {
            destroyCore(p);
        }
        return;
    }
    if (p.state == kStateSpawned) setUpCarried(p, role);
    if (p.state == kStateActive) {
        runCarried(p, role);
    } else if (p.state >= kStateDestroyed) {
        endCarried(p, role);
    }
}
