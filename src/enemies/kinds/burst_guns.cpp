// Guns that fire in bursts on a fixed beat: the carrier's small turrets (and the medal box's
// overlay, which shares their part kind and only follows its box), the heavy tank's side guns
// and its late-set centre turret. Between bursts they turn toward the player. The late-set
// heavy tank's side guns slide out before they fire and back in afterwards.
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/kind_routines.h"
#include "enemies/kinds/part_families.h"
#include "enemies/kinds/part_gun_steps.h"
#include "enemies/part_operations.h"
#include "world/math/angles.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"

namespace {

constexpr int16_t kBeat = 6;
constexpr double kIdleTurn = 4.8;
// Guns with this line fire only while their muzzle is right of it, ahead of the player.
constexpr double kFireLineX = -80.0;

struct BurstGun {
    double muzzle;  // the test point, this far ahead along the aim
    uint8_t tests;
    int32_t mix;
    int32_t interval;
    int32_t phase;
    int32_t bulletKind;
    double speed;
    int32_t volleys;
    int shotCount;
    ShotPoint shots[2];
    double recoil = 0.0;
    double recoil2 = 0.0;
    double burstTurn = 0.0;  // 0: the gun holds its aim during a burst
    bool keepsRightOfLine = false;
    bool aimsFromOwner = false;
};

constexpr BurstGun kSmallTurret = {.muzzle = 22,
                                   .tests = kNearEdge,
                                   .mix = 100,
                                   .interval = 56,
                                   .phase = 32,
                                   .bulletKind = 12,
                                   .speed = 4.4,
                                   .volleys = 6,
                                   .shotCount = 1,
                                   .shots = {{22, 0, 0}},
                                   .recoil = 4,
                                   .burstTurn = 0.8,
                                   .keepsRightOfLine = true};
constexpr BurstGun kHeavyTankSideGun = {.muzzle = 28,
                                        .tests = kNearPlayer | kNearEdge,
                                        .mix = 75,
                                        .interval = 80,
                                        .phase = 60,
                                        .bulletKind = 1,
                                        .speed = 4.0,
                                        .volleys = 4,
                                        .shotCount = 1,
                                        .shots = {{28, 0, 0}},
                                        .recoil = 4};
constexpr BurstGun kCentreTurret = {.muzzle = 8,
                                    .tests = kNearPlayer | kNearEdge,
                                    .mix = 75,
                                    .interval = 70,
                                    .phase = 35,
                                    .bulletKind = 1,
                                    .speed = 4.0,
                                    .volleys = 4,
                                    .shotCount = 2,
                                    .shots = {{8, -9, 0}, {8, 9, 0}},
                                    .recoil2 = 8,
                                    .aimsFromOwner = true};

constexpr int32_t kOverlayImage = 1;
constexpr int32_t kSlidingSideGunImage = 0;
constexpr int32_t kCentreTurretImage = 1;

// workInt1 counts the volleys of the burst.
void runBurstGun(EnemyPart& p, const BurstGun& gun) {
    const Enemy* owner = partOwner(p);
    const bool fromOwner = gun.aimsFromOwner && owner != nullptr;
    const int16_t aim = fromOwner ? bearingToPlayer(owner->x, owner->y) : bearingToPlayer(p.x, p.y);
    const double muzzleX = offsetX(p.x, gun.muzzle, 0.0, p.drawAngle);
    const double muzzleY = offsetY(p.y, gun.muzzle, 0.0, p.drawAngle);
    const bool held =
        gunHeld(gun.tests, muzzleX, muzzleY) || (gun.keepsRightOfLine && muzzleX < kFireLineX);
    const bool ready = partFireReady(gun.mix, p, gun.interval, gun.phase, p.rankAtSpawn);
    const Burst burst = stepBurst(p, ready, held);
    if (burst == Burst::Idle) {
        p.drawAngle = turnToward(aim, p.drawAngle, kIdleTurn);
        return;
    }
    if (burst == Burst::Started) p.workInt1 = 0;
    p.drawAngle = turnToward(aim, p.drawAngle, gun.burstTurn);
    if (p.workShort % kBeat != 0) return;
    for (int i = 0; i < gun.shotCount; ++i)
        fireFromPart(p, gun.shots[i], p.drawAngle, gun.bulletKind, gun.speed);
    if (gun.recoil > 0.0) p.recoil = gun.recoil;
    if (gun.recoil2 > 0.0) p.recoil2 = gun.recoil2;
    p.workInt1 += 1;
    if (p.workInt1 >= gun.volleys) p.workShort = 0;
}

// Slides out along its side (the sign of its offset) to fire three pairs spread about its
// spawn angle, and back in between bursts. workInt1 counts the frames out, workInt2 the pairs.
void runSlidingSideGun(EnemyPart& p) {
    constexpr double kSlide = 1.6;
    const double side = p.localY < 0.0 ? -1.0 : 1.0;
    const bool ready = partFireReady(75, p, 35, 30, p.rankAtSpawn);
    const Burst burst = stepBurst(p, ready, false);
    if (burst == Burst::Idle) {
        p.localY = approach(p.localY, kSlide, 32.0 * side);
        return;
    }
    if (burst == Burst::Started) p.workInt1 = p.workInt2 = 0;
    if (p.localY != 80.0 * side) {
        p.localY = approach(p.localY, kSlide, 80.0 * side);
        if (p.localY == 80.0 * side) p.shakeTimer = 4;
        return;
    }
    p.workInt1 += 1;
    if (p.workInt1 < 9 || p.workInt1 % 4 != 0) return;
    if (!gunHeld(kNearPlayer | kNearEdge, p.x, p.y)) {
        fireBullet(12, p.x, p.y, 2.8, p.direction - 56, 64);
        fireBullet(12, p.x, p.y, 2.8, p.direction + 56, 64);
    }
    p.workInt2 += 1;
    if (p.workInt2 >= 3) p.workShort = 0;
}

}  // namespace

void updateCarrierFitting(EnemyPart& p) {
    const bool overlay = p.imageIndex == kOverlayImage;
    if (p.state == 1 && overlay) {
        p.blendMode = 2;
        p.blendParam = 128;
        p.shadowOffset = -1;
    }
    if (!activatePart(p, 32.0)) return;
    attachToOwner(p);
    if (overlay) return;
    applyRecoil(p);
    runBurstGun(p, kSmallTurret);
}

void runHeavyTankSideGun(EnemyPart& p) {
    runBurstGun(p, kHeavyTankSideGun);
}

void updateLateHeavyTankGun(EnemyPart& p) {
    if (!activatePart(p, 32.0)) return;
    attachToOwner(p);
    applyRecoil(p);
    if (p.imageIndex == kSlidingSideGunImage) {
        runSlidingSideGun(p);
    } else if (p.imageIndex == kCentreTurretImage) {
        runBurstGun(p, kCentreTurret);
    }
}
