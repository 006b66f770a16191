// The walking boss's six hatches. Each cover opens at its own time, raises a gun drawn at random
// (a beam gun, a spinning twin gun or a triple gun) and closes over it when the gun is shot
// off; 240 frames later it opens again with a new gun. After its third gun it blows up.
// The two covers of a pair open 240 frames apart, so the guns come up one after another.
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "audio/sound.h"
#include "stages/stage02/boss.h"
#include "stages/stage02/stage02.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/local_offset.h"
#include "world/math/random.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int kEffectLayer = 0;
constexpr int16_t kShotMargin = 64;
constexpr int16_t kGone = kStateDying;

// --- covers: workShort 0 closed, 1 open; workInt1 the opening timer; workInt2 times opened

constexpr int32_t kReopenFrames = 240;
constexpr int32_t kGunsPerHatch = 3;

void setUpCover(EnemyPart& p) {
    p.visibleMargin = 32.0;
    p.workInt1 = (p.imageIndex + 1) * 60;
    p.imageIndex = kCoverClosed;
    p.state = kStateActive;
}

void runCover(EnemyPart& p) {
    attachToOwner(p);
    if (p.workShort == 0) {
        if (p.workInt2 >= kGunsPerHatch) {
            p.state = kStateDestroyed;  // its last gun is gone: it blows up as it closes
            return;
        }
        p.workInt1 -= 1;
        if (p.age % 4 == 0) p.imageIndex = stepImageToward(p.imageIndex, kCoverClosed);
        if (p.workInt1 <= 0) p.workShort = 1;
        return;
    }
    if (p.workInt1 <= 0) {
        p.workInt2 += 1;
        p.workInt1 = kReopenFrames;
    }
    if (p.age % 4 == 0) p.imageIndex = stepImageToward(p.imageIndex, kCoverOpen);
}

void stepCover(EnemyPart& p) {
    if (p.state == kStateSpawned) setUpCover(p);
    if (p.state == kStateActive) {
        runCover(p);
    } else if (p.state == kStateDestroyed) {
        attachToOwner(p);
        explodeSmall(kEffectLayer, true, true, p.x, p.y);
        p.imageIndex = kCoverDestroyed;
        p.state = kGone;
    } else if (p.state == kGone) {
        attachToOwner(p);
        const Enemy* boss = walkerBossOf(p);
        if (boss == nullptr || boss->state >= kStateDestroyed) p.state = kStateFree;
    }
}

// --- guns under the covers, images 0..2 by kind, 3 the wreck. workShort the beam countdown or
// the burst counter (0: idle), workInt1 1 while a spin or burst runs, workInt4 the beam flag,
// workReal5 how far a spin has turned.

enum GunKind : int32_t { kBeamGun = 0, kSpinningGun = 1, kTripleGun = 2 };

constexpr int32_t kPairKind = 13;
constexpr int32_t kBeamKind = 9;
constexpr double kBeamSpeed = 15.0;
constexpr double kTurnStep = 3.2;

bool coverIsOpen(const EnemyPart& cover) {
    return cover.state == kStateActive && cover.imageIndex == kCoverOpen;
}

void fireBeam(EnemyPart& p, int32_t value) {
    EnemyBullet* beam = fireBullet(kBeamKind, p.x, p.y, kBeamSpeed, p.direction, -1);
    attachBulletToPart(beam, p, 19.0, 0.0, value);
}

void runBeamGun(EnemyPart& p, int16_t aim) {
    if (partFireReady(100, p, 120, 20, p.rankAtSpawn) && p.workShort == 0) p.workShort = 80;
    if (p.workShort == 0) {
        p.workInt4 = 0;
        p.drawAngle = turnToward(aim, p.drawAngle, kTurnStep);
        return;
    }
    if (p.workShort == 80) {
        requestEffect(kChargeSound);
        fireBeam(p, 0);
    } else if (p.workShort == 50) {
        p.recoil = 16.0;
        p.workInt4 = 1;
        requestEffect(kNarrowBeamSound);
        fireBeam(p, 8);
    }
    p.workShort -= 1;
}

// It spins one full turn, spraying pairs fore and aft; which way depends on the hull's side.
void runSpinningGun(EnemyPart& p, const EnemyPart& cover) {
    if (partFireReady(100, p, 180, 20, p.rankAtSpawn) && p.workInt1 == 0) {
        p.workInt1 = 1;
        p.workShort = 0;
        p.workReal5 = 0.0;
    }
    if (p.workInt1 == 0) {
        p.drawAngle = 0.0;
        return;
    }
    p.workShort += 1;
    if (p.workShort % fireInterval(4, 100, p.rankAtSpawn) == fireInterval(2, 100, p.rankAtSpawn)) {
        fireBullet(kPairKind, offsetX(p.x, 20.0, 0.0, p.direction),
                   offsetY(p.y, 20.0, 0.0, p.direction), 3.1, p.direction, kShotMargin);
        fireBullet(kPairKind, offsetX(p.x, -20.0, 0.0, p.direction),
                   offsetY(p.y, -20.0, 0.0, p.direction), 3.1, p.direction + 512.0, kShotMargin);
    }
    const double turn = fireRate(6.2, 100, p.rankAtSpawn);
    p.drawAngle = wrapAngleF(p.drawAngle + (cover.localY < 0.0 ? turn : -turn));
    p.workReal5 += turn;
    if (p.workReal5 >= 1024.0) p.workInt1 = 0;
}

// Three fans of three, eight frames apart, at the bearing it held when the burst began.
void runTripleGun(EnemyPart& p, int16_t aim) {
    if (partFireReady(100, p, 90, 20, p.rankAtSpawn) && p.workInt1 == 0) {
        p.workInt1 = 1;
        p.workShort = 0;
    }
    if (p.workInt1 == 0) {
        p.drawAngle = turnToward(aim, p.drawAngle, kTurnStep);
        return;
    }
    p.workShort += 1;
    if (p.workShort % 8 == 0 && p.workShort <= 24) {
        constexpr double kMuzzles[3][3] = {{18, -17, -64}, {20, 0, 0}, {18, 17, 64}};
        for (const auto& m : kMuzzles)
            fireBullet(kPairKind, offsetX(p.x, m[0], m[1], p.direction),
                       offsetY(p.y, m[0], m[1], p.direction), 3.5, p.direction + m[2],
                       kShotMargin);
    }
    if (p.workShort >= 32) p.workInt1 = p.workShort = 0;
}

void raiseNewGun(EnemyPart& p) {
    p.hitClass = 0;
    p.imageIndex = nextRandom() % 3;
    p.workShort = 0;
    p.workInt1 = 0;
    p.workInt4 = 0;
    p.state = kStateActive;
}

void setUpGun(EnemyPart& p) {
    const HitCircle circle[] = {{24, 0, 0}};
    setHitCircles(p, circle);
    p.visibleMargin = 32.0;
    p.ownHitPoints = 1;
    raiseNewGun(p);
}

void runGun(EnemyPart& p) {
    attachToParentPart(p);
    const EnemyPart* cover = parentPartOf(p);
    if (cover == nullptr) return;
    if (p.hitClass == 0) {
        if (coverIsOpen(*cover)) {
            p.hitClass = 3;
            setPartHitPoints(p.rankAtSpawn, p, 640);
        } else {
            p.fireTimer = 0;
        }
    }
    const int16_t aim = aimAngle(p.x, p.y, game.ship.playerX, game.ship.playerY);
    p.direction = p.drawAngle;
    switch (p.imageIndex) {
        case kBeamGun:
            runBeamGun(p, aim);
            break;
        case kSpinningGun:
            runSpinningGun(p, *cover);
            break;
        default:
            runTripleGun(p, aim);
            break;
    }
}

// Shot off: the wreck sinks under the closing cover until the cover opens again.
void destroyGun(EnemyPart& p) {
    p.imageIndex = kGunWreckImage;
    p.state = kGone;
    attachToParentPart(p);
    explodeSmall(kEffectLayer, true, true, p.x, p.y);
    if (EnemyPart* cover = parentPartOf(p)) cover->workShort = 0;
    p.drawAngle = 512.0;
    p.workInt4 = 0;
}

void waitUnderCover(EnemyPart& p) {
    attachToParentPart(p);
    const Enemy* boss = walkerBossOf(p);
    const EnemyPart* cover = parentPartOf(p);
    // A wreck whose cover has blown up has nothing left to lie in.
    if (boss == nullptr || boss->state >= kStateDestroyed || cover == nullptr ||
        cover->state != kStateActive) {
        p.state = kStateFree;
        return;
    }
    if (cover->workShort == 1) raiseNewGun(p);
}

void stepGun(EnemyPart& p) {
    if (p.state == kStateSpawned) setUpGun(p);
    if (p.state == kStateActive) {
        runGun(p);
    } else if (p.state == kStateDestroyed) {
        destroyGun(p);
    } else if (p.state == kGone) {
        waitUnderCover(p);
    }
}

}  // namespace

// Covers are added with their opening variant (4 and up), guns with variant 0 on their cover.
void stage2BossCoveredGun(EnemyPart& p) {
    const bool isCover = p.parentPart < 0;
    if (isCover) {
        stepCover(p);
    } else {
        stepGun(p);
    }
}
