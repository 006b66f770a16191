// The emplacement's rail gun and its aiming line. The gun charges once it points at the player,
// locks its aim part-way through the charge and then fires one fast rail shot along it. The
// line lies along the gun's aim (its owner copies the gun's angle and charge into it) and
// shows the charge through the glowing bullet glued to it: one pair of images flickers while
// the gun charges, another once the aim is locked.
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/part_families.h"
#include "enemies/kinds/part_gun_steps.h"
#include "enemies/part_operations.h"
#include "world/math/angles.h"
#include "world/math/local_offset.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr double kMuzzle = 31.0;
constexpr double kTurnRate = 4.8;
constexpr int32_t kMix = 1000;
constexpr int32_t kRailShotKind = 7;
constexpr double kRailShotSpeed = 24.0;
constexpr int16_t kAnywhere = -1;  // fired from any muzzle, never removed by the screen test
constexpr double kRecoil = 4.0;

// workInt1 of the gun, copied into the line.
constexpr int32_t kIdle = 0;
constexpr int32_t kCharging = 1;
constexpr int32_t kAimLocked = 2;

// workInt2 of the line picks the glued bullet's image: 13 plus this.
constexpr int32_t kLineAtRest = 2;

}  // namespace

void runRailGun(EnemyPart& p) {
    const double muzzleX = offsetX(p.x, kMuzzle, 0.0, p.direction);
    const double muzzleY = offsetY(p.y, kMuzzle, 0.0, p.direction);
    const bool ready = partFireReady(kMix, p, 64, 4, p.rankAtSpawn);
    const int16_t aim = bearingToPlayer(p.x, p.y);
    const bool held =
        offAim(aim, p.direction) || gunHeld(kNearPlayer | kNearEdge, muzzleX, muzzleY);
    const Burst burst = stepBurst(p, ready, held);
    if (burst == Burst::Idle) p.workInt1 = kIdle;
    if (burst == Burst::Started) p.workInt1 = kCharging;
    if (p.workShort == fireInterval(20, kMix, p.rankAtSpawn)) p.workInt1 = kAimLocked;
    if (p.workShort == fireInterval(28, kMix, p.rankAtSpawn)) {
        fireBullet(kRailShotKind, muzzleX, muzzleY, kRailShotSpeed, p.direction, kAnywhere);
        p.recoil = kRecoil;
        p.workShort = 0;
    }
    if (p.workInt1 <= kCharging) {
        p.direction = turnToward(aim, p.direction, kTurnRate);
        p.drawAngle = wrapAngleF(p.direction);
    }
}

void updateAimingLine(EnemyPart& p) {
    if (p.state == 1) {
        p.state = 2;
        p.visibleMargin = 512.0;
        attachToOwner(p);
        p.workInt2 = kLineAtRest;
        // Fired where the line lies, so its first frame is not drawn anywhere else.
        EnemyBullet* glow = fireBullet(kRailShotKind, p.x, p.y, 0.0, p.drawAngle, kAnywhere);
        attachBulletToPart(glow, p, 0.0, 0.0, 1);
    }
    if (p.state == 3) {
        p.state = 4;
        return;
    }
    if (p.state >= 4) {
        p.state = 0;
        return;
    }
    attachToOwner(p);
    if (p.workShort <= 0) {
        p.workInt2 = kLineAtRest;
        return;
    }
    const int32_t flash = (p.age / 2) % 2;
    if (p.workInt1 == kCharging) p.workInt2 = 2 * flash;
    if (p.workInt1 == kAimLocked) p.workInt2 = flash;
}
