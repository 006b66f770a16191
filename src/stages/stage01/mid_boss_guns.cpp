// The mid-boss's guns. Each wing mount carries three sweeping guns and a beam gun that take
// turns through the mount: the guns fan out and fire, close in and fire, then point ahead while
// the beam gun opens and fires its beam, after which the cycle starts again. The nose carries a
// three-way turret; missile hatches and aimed guns open and close in their own cycles.
#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage01/mid_boss.h"
#include "stages/stage01/stage01.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/missiles/missiles.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int32_t kQuietFrames = 221;  // no part fires before it is this old
constexpr int32_t kSweepHoldFrames = 201;
constexpr int32_t kStageShot = 16;
constexpr int32_t kSmallShot = 1;
constexpr int32_t kAimedShot = 13;
constexpr int32_t kBeam = 9;
constexpr int32_t kSweepFires = 12;  // mount timer values that drive the sweep
constexpr int32_t kSweepAdvances = 16;
constexpr int32_t kBeamDone = 1200;  // the beam gun hands the mount back at this timer
constexpr int32_t kSweepRestarts = 1204;
constexpr int32_t kBeamGunOpened = 100;
constexpr int32_t kBeamStarts = 108;
constexpr int16_t kBeamCountdown = 70;
constexpr int16_t kBeamFires = 40;
constexpr int32_t kBeamGunOpen = 4;
constexpr int32_t kPointAhead = 2;  // the sweep mode in which the beam gun works
constexpr int32_t kHatchLaunches = 8;
constexpr double kTurnStep = 4.8;

struct Owner {
    const Enemy* enemy;
    int16_t phase;
};

Owner ownerOf(const EnemyPart& p) {
    const Enemy* owner = partOwner(p);
    return {owner, owner == nullptr ? int16_t{kLastHoverPhase} : owner->workShort};
}

bool mayFire(const EnemyPart& p) {
    return p.age >= kQuietFrames && ownerOf(p).phase < kLastHoverPhase;
}

bool muzzleClear(const EnemyPart& p, double ahead, double& x, double& y) {
    x = offsetX(p.x, ahead, 0.0, p.drawAngle);
    y = offsetY(p.y, ahead, 0.0, p.drawAngle);
    return !fireBlocked(x, y, 8);
}

int16_t aimAtPlayer(const EnemyPart& p) {
    return aimAngle(p.x, p.y, game.ship.playerX, game.ship.playerY);
}

void turnGun(EnemyPart& p, double target, double step) {
    p.drawAngle = turnToward(target, p.drawAngle, step);
    p.direction = p.drawAngle;
}

// Steps an animated variant toward a bound on every third frame of the part's own count.
void stepVariant(EnemyPart& p, int32_t bound) {
    if (p.workInt1 % 3 != 0 || p.imageIndex == bound) return;
    p.imageIndex += p.imageIndex < bound ? 1 : -1;
}

void runThreeWayTurret(EnemyPart& p) {
    attachToParentPart(p);
    applyRecoil(p);
    const double aim = clampAngleToArc(aimAtPlayer(p), 512, -128, 128);
    if (!mayFire(p)) {
        p.fireTimer = 0;
    } else if (partFireReady(20, p, 33, 20, p.rankAtSpawn)) {
        double x = 0.0;
        double y = 0.0;
        if (muzzleClear(p, 57.0, x, y)) {
            for (const double side : {-13.0, 13.0, 0.0}) {
                fireBullet(kSmallShot, offsetX(p.x, 57.0, side, p.drawAngle),
                           offsetY(p.y, 57.0, side, p.drawAngle), 3.0, p.direction, 64);
            }
        }
        p.recoil = 8.0;
    }
    turnGun(p, aim, kTurnStep);
}

// Sweeping gun fields: its mode in workInt1. The mount's fireTimer drives it; it publishes its
// mode in the mount's workInt1 and reads the beam gun's column from the mount's workInt2.
double sweepAngle(const EnemyPart& p) {
    constexpr double kOuter[] = {128.0, 64.0, 0.0};
    const double spread = kOuter[p.workInt1];
    if (p.localY < 0.0) return 512.0 + spread;
    if (p.localY > 0.0) return 512.0 - spread;
    return 512.0;
}

void runSweepingGun(EnemyPart& p) {
    EnemyPart* mount = parentPartOf(p);
    if (mount == nullptr) return;
    p.localX = mount->workInt2 < 2 ? -35.0 : 0.0;
    attachToParentPart(p);
    applyRecoil(p);
    if (p.age < kSweepHoldFrames) mount->fireTimer = 0;
    const double target = sweepAngle(p);
    if (p.drawAngle != target) {
        turnGun(p, target, fireRate(1.8, 0, p.rankAtSpawn));
        mount->fireTimer = 0;
    }
    double x = 0.0;
    double y = 0.0;
    if (mount->fireTimer == kSweepFires && p.workInt1 < kPointAhead && mayFire(p) &&
        muzzleClear(p, 53.0, x, y)) {
        fireBullet(kStageShot, x, y, 3.5, p.drawAngle, 64);
        p.recoil = 8.0;
    }
    if (mount->fireTimer == kSweepAdvances && p.workInt1 < kPointAhead) p.workInt1 += 1;
    if (p.workInt1 == kPointAhead && mount->fireTimer >= kSweepRestarts) p.workInt1 = 0;
    mount->workInt1 = p.workInt1;
}

// Hatch fields: frame count in workInt1, cycling flag in workShort, cycle frames in workInt2,
// launches in workInt3.
void runHatch(EnemyPart& p) {
    attachToOwner(p);
    p.hitClass = p.imageIndex == kHatchClosed ? 0 : 3;
    p.workInt1 += 1;
    if (!mayFire(p)) {
        p.fireTimer = 0;
    } else if (partFireReady(100, p, 96, 0, p.rankAtSpawn) && p.workShort == 0) {
        p.workShort = 1;
        p.workInt2 = p.workInt3 = 0;
    }
    if (p.workShort == 0) {
        stepVariant(p, kHatchClosed);
        return;
    }
    stepVariant(p, kHatchOpen);
    p.workInt2 += 1;
    if (p.imageIndex != kHatchOpen || p.workInt2 % 9 != 0) return;
    if (!fireBlocked(p.x + 4.0, p.y, 8)) spawnMissile(0, p.x + 4.0, p.y, 512);
    p.workInt3 += 1;
    if (p.workInt3 >= kHatchLaunches) p.workShort = 0;
}

// Aimed gun fields as the hatch's, without the launch count.
void runAimedGun(EnemyPart& p) {
    attachToOwner(p);
    p.workInt1 += 1;
    if (ownerOf(p).phase == 0 || !mayFire(p)) {
        p.fireTimer = 0;
    } else if (partFireReady(100, p, 32, 16, p.rankAtSpawn) && p.workShort == 0) {
        p.workShort = 1;
        p.workInt2 = 0;
    }
    if (p.workShort == 0) {
        stepVariant(p, kAimedGunClosed);
        turnGun(p, 512.0, kTurnStep);
        return;
    }
    stepVariant(p, kAimedGunOpen);
    p.workInt2 += 1;
    if (p.imageIndex != kAimedGunOpen) return;
    turnGun(p, aimAtPlayer(p), kTurnStep);
    if (p.workInt2 % 16 != 0) return;
    double x = 0.0;
    double y = 0.0;
    if (muzzleClear(p, 18.0, x, y)) fireBullet(kAimedShot, x, y, 2.4, p.drawAngle, 64);
    p.workShort = 0;
}

void setUpMidBossPart(EnemyPart& p) {
    const bool small = p.imageIndex >= kHatchClosed;
    p.visibleMargin = small ? 32.0 : 64.0;
    if (p.imageIndex == kSweepingGun) p.drawAngle = p.direction = 512.0;
    if (p.imageIndex >= kHatchClosed && p.imageIndex < kAimedGunClosed) {
        setPartHitPoints(p.rankAtSpawn, p, 480);
        const HitCircle circle[] = {{32, 0, 0}};
        setHitCircles(p, circle);
        p.ownHitPoints = 1;
    }
    p.state = kStateActive;
}

bool isHatch(const EnemyPart& p) {
    return p.imageIndex >= kHatchClosed && p.imageIndex < kAimedGunClosed;
}

// Beam gun fields: frame count in workInt1, countdown in workShort, beam flag in workInt4.
void endBeam(EnemyPart& p) {
    p.workInt1 = 0;
    p.workShort = 0;
    p.workInt4 = 0;
}

void fireBeam(EnemyPart& p, int32_t value) {
    attachBulletToPart(fireBullet(kBeam, p.x, p.y, 0.0, p.drawAngle, -1), p, 51.0, 0.0, value);
}

void countDownBeam(EnemyPart& p, EnemyPart& mount) {
    const bool live = ownerOf(p).phase < kLastHoverPhase;
    if (p.workShort == kBeamCountdown && live) {
        requestEffect(25);
        fireBeam(p, 0);
    } else if (p.workShort == kBeamFires) {
        p.workInt4 = 1;
        if (live) {
            requestEffect(26);
            fireBeam(p, 32);
            p.recoil = 12.0;
        }
    }
    p.workShort -= 1;
    if (p.workShort != 0) return;
    mount.fireTimer = kBeamDone;
    endBeam(p);
}

}  // namespace

void stage1MidBossPart(EnemyPart& p) {
    if (p.state == kStateSpawned) setUpMidBossPart(p);
    if (p.state == kStateDestroyed && isHatch(p)) {
        explodeSmall(0, true, true, p.x, p.y);
        p.imageIndex = kHatchWreck;
        p.state = kStateDying;
    }
    if (p.state == kStateDying) attachToOwner(p);
    if (p.state != kStateActive) return;
    if (p.imageIndex == kNoseMount || p.imageIndex == kWingMount) {
        attachToOwner(p);
    } else if (p.imageIndex == kThreeWayTurret) {
        runThreeWayTurret(p);
    } else if (p.imageIndex == kSweepingGun) {
        runSweepingGun(p);
    } else if (isHatch(p)) {
        runHatch(p);
    } else if (p.imageIndex >= kAimedGunClosed && p.imageIndex <= kAimedGunOpen) {
        runAimedGun(p);
    }
}

void stage1MidBossBeamGun(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 64.0;
        p.direction = p.drawAngle = 512.0;
        p.state = kStateActive;
    }
    if (p.state != kStateActive) return;
    EnemyPart* mount = parentPartOf(p);
    attachToParentPart(p);
    applyRecoil(p);
    if (mount == nullptr) return;
    if (mount->workInt1 == kPointAhead) {
        if (mount->fireTimer > 1) {
            p.workInt1 += 1;
            if (p.workInt1 % 4 == 0 && p.imageIndex < kBeamGunOpen) {
                p.imageIndex += 1;
                if (p.imageIndex == kBeamGunOpen) mount->fireTimer = kBeamGunOpened;
            }
        }
        if (mount->fireTimer == kBeamStarts && p.workShort == 0) p.workShort = kBeamCountdown;
        if (p.workShort > 0) countDownBeam(p, *mount);
    } else {
        endBeam(p);
        if (p.age % 4 == 0 && p.imageIndex > 0) p.imageIndex -= 1;
    }
    mount->workInt2 = p.imageIndex;
}
