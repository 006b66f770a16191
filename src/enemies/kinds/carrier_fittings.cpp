// Part kind 1, fitted to the item carriers: the medal box's shadow overlay (image 1), which only
// follows its owner, and the carrier aircraft's small turrets, which fire bursts of six.
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/kind_routines.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"

namespace {

constexpr int32_t kOverlayImage = 1;
constexpr int32_t kBurstShotKind = 12;
constexpr int32_t kShotsPerBurst = 6;
constexpr int16_t kBurstBeat = 6;
constexpr double kMuzzle = 22.0;
// The turret holds its fire until its muzzle is past this x, toward the player's side.
constexpr double kHoldFireFromX = -80.0;

void setUp(EnemyPart& p) {
    p.state = 2;
    p.visibleMargin = 32.0;
    if (p.imageIndex != kOverlayImage) return;
    p.blendMode = 2;
    p.blendParam = 128;
    p.shadowOffset = -1;
}

void aimAtPlayer(EnemyPart& p, double step) {
    const int16_t bearing = aimAngle(p.x, p.y, game.ship.playerX, game.ship.playerY);
    p.drawAngle = turnToward(bearing, p.drawAngle, step);
}

void fireBurst(EnemyPart& p) {
    const double muzzleX = offsetX(p.x, kMuzzle, 0.0, p.drawAngle);
    const double muzzleY = offsetY(p.y, kMuzzle, 0.0, p.drawAngle);
    const bool ready = partFireReady(100, p, 56, 32, p.rankAtSpawn);
    const bool held = fireBlocked(muzzleX, muzzleY, 8) || muzzleX >= kHoldFireFromX;
    if (ready && !held && p.workShort == 0) {
        p.workShort = 1;
        p.workInt1 = 0;
    }
    if (p.workShort == 0) {
        aimAtPlayer(p, 4.8);
        return;
    }
    aimAtPlayer(p, 0.8);
    p.workShort += 1;
    if (p.workShort % kBurstBeat != 0) return;
    fireBullet(kBurstShotKind, muzzleX, muzzleY, 4.4, p.drawAngle, 64);
    p.recoil = 4.0;
    p.workInt1 += 1;
    if (p.workInt1 >= kShotsPerBurst) p.workShort = 0;
}

}  // namespace

void updateCarrierFitting(EnemyPart& p) {
    if (p.state == 1) setUp(p);
    if (p.state == 2) {
        attachToOwner(p);
        if (p.imageIndex == kOverlayImage) return;
        applyRecoil(p);
        fireBurst(p);
    } else if (p.state >= 3) {
        p.state = 0;
    }
}
