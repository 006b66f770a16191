// The shared bullet kinds 0..15 as rows, and the routine of the shots that fly on their own:
// pellets, aimed shots, shots and missiles with a streak, the accelerating pellet, the stopping
// shot and the rail shot with its glued charge.
#include "enemies/kinds/bullet_kinds.h"

#include "audio/sound.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "shell/game_globals.h"
#include "stages/stage_dispatch.h"
#include "world/math/angles.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"
#include "world/math/visibility.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int16_t kFired = 1;
constexpr int16_t kFlying = 2;
constexpr int16_t kDying = 3;
constexpr int32_t kFollowsRank = 100;
constexpr int32_t kIgnoresRank = 0;
constexpr int16_t kShotSound0 = 18;    // "data/se/enemy_shot0.wav"
constexpr int16_t kShotSound1 = 19;    // "data/se/enemy_shot1.wav"
constexpr int16_t kShotSound2 = 20;    // "data/se/enemy_shot2.wav"
constexpr int16_t kMissileSound = 22;  // "data/se/missile.wav"
constexpr int16_t kRailSound = 23;     // "data/se/rail.wav"
constexpr double kAccelerationFrames = 100.0;
constexpr double kStoppingFrames = 16.0;
// A stopping shot may wander this far off screen while it turns.
constexpr int16_t kStoppingShotRoam = 320;

// The rail shot flies far and fast; its streak uses the rail-effect images of row 6.
constexpr int16_t kRailRemoveMargin = 64;
constexpr int16_t kRailVisibleMargin = 48;
// The glued charge shows the rail gun's aiming line, images 13..15 by the part's phase.
constexpr int32_t kAimingLineFirstImage = 13;
constexpr int16_t kGluedVisibleMargin = 512;
constexpr int16_t kNoMuzzleFlash = 99;

constexpr BulletTrail kNoTrail = {0, 0, 0, -1, false};

void setVelocity(EnemyBullet& b) {
    const int16_t heading = wrapAngle(b.direction);
    b.velocityX = cosTable[heading] * b.speed;
    b.velocityY = sinTable[heading] * b.speed;
}

void setHitCircles(EnemyBullet& b, const BulletKindRow& row) {
    if (row.circleSpan == 0) {
        b.hitRadius[0] = row.radius;
        b.hitOffsetX[0] = 0;
        b.hitOffsetY[0] = 0;
        return;
    }
    for (int i = 0; i < 2; ++i) {
        b.hitRadius[i] = row.radius;
        b.hitOffsetX[i] = static_cast<int16_t>(i == 0 ? -row.circleSpan : row.circleSpan);
        b.hitOffsetY[i] = 0;
    }
}

// The speed the shooter gave is scaled by the difficulty and the current rank.
void setUpShot(EnemyBullet& b, const BulletKindRow& row) {
    b.state = kFlying;
    b.speed = 2.0 * bulletSpeed(b.speed, row.mix, game.play.values.rank);
    if (row.speed == SpeedProfile::kAccelerating) {
        b.workReal2 = b.speed;
        b.workReal1 = b.speed / kAccelerationFrames;
        b.speed = 0.0;
    }
    setVelocity(b);
    requestEffect(row.sound);
    setHitCircles(b, row);
    if (!row.showsDirection) b.drawAngle = 0;
    if (row.trail.imageRow >= 0) b.trailRow = row.trail.imageRow;
    if (row.trail.additive) b.trailBlend = 1;
    if (row.speed != SpeedProfile::kStopping) return;
    b.workReal1 = b.speed / kStoppingFrames;
    b.workReal2 = b.speed;
    if (b.removeMargin >= 0 && (isOffscreenX(b.x, b.removeMargin) || isOffscreenY(b.y, b.removeMargin))) {
        b.state = 0;
        return;
    }
    b.removeMargin = kStoppingShotRoam;
}

// The stopping shot brakes to a standstill, turns onto the ship and speeds up again; once it is
// back on screen it leaves by its drawing margin.
void stopAndTurn(EnemyBullet& b) {
    if (b.workInt1 == 0) {
        b.speed = approach(b.speed, b.workReal1, 0.0);
        if (b.speed == 0.0) {
            b.workInt1 = 1;
            b.direction = aimAngle(b.x, b.y, game.ship.playerX, game.ship.playerY);
        }
        return;
    }
    if (!isOffscreenX(b.x, b.visibleMargin) && !isOffscreenY(b.y, b.visibleMargin)) {
        b.removeMargin = b.visibleMargin;
    }
    b.speed = approach(b.speed, b.workReal1, b.workReal2);
}

void changeSpeed(EnemyBullet& b, SpeedProfile profile) {
    if (profile == SpeedProfile::kConstant) return;
    if (profile == SpeedProfile::kAccelerating) {
        b.speed = approach(b.speed, b.workReal1, b.workReal2);
    } else {
        stopAndTurn(b);
    }
    setVelocity(b);
}

void updateTrail(EnemyBullet& b, const BulletTrail& trail) {
    if (trail.width > 0) updateBulletTrail(trail.width, b, trail.maxLength, trail.fadeStep);
}

// The glued form sits on its part as the glowing charge of a rail gun.
void holdRailCharge(EnemyBullet& b) {
    if (b.state == kFired) {
        b.state = kFlying;
        b.hitRadius[0] = 0;
        b.hitsPlayer = 0;
        b.removeMargin = -1;
        b.visibleMargin = kGluedVisibleMargin;
        b.muzzleFrame = kNoMuzzleFlash;
        b.animFrame = 15;
    } else if (b.state == kFlying) {
        if (bulletPartAlive(b) == 0) return;
        const EnemyPart& part = enemyParts[b.ownerPart];
        b.x = part.x;
        b.y = part.y;
        b.drawAngle = wrapAngle(static_cast<int16_t>(part.drawAngle));
        b.animFrame = kAimingLineFirstImage + part.workInt2;
    } else {
        b.state = 0;
    }
}

constexpr BulletKindRow kSharedKinds[kSharedBulletKinds] = {
    // 0 accelerating pellet
    {flyShot, kFollowsRank, kShotSound2, 3, 0, false, SpeedProfile::kAccelerating, kNoTrail},
    // 1..3 shots with a streak, small to large
    {flyShot, kIgnoresRank, kShotSound2, 3, 0, true, SpeedProfile::kConstant, {8, 220, 16, -1, false}},
    {flyShot, kIgnoresRank, kShotSound1, 5, 0, true, SpeedProfile::kConstant, {12, 270, 16, -1, false}},
    {flyShot, kIgnoresRank, kShotSound0, 8, 0, true, SpeedProfile::kConstant, {16, 320, 16, -1, false}},
    // 4..6 round pellets, small to large
    {flyShot, kFollowsRank, kShotSound2, 3, 0, false, SpeedProfile::kConstant, kNoTrail},
    {flyShot, kFollowsRank, kShotSound1, 5, 0, false, SpeedProfile::kConstant, kNoTrail},
    {flyShot, kFollowsRank, kShotSound0, 8, 0, false, SpeedProfile::kConstant, kNoTrail},
    // 7 rail shot, with a long additive streak
    {flyRailShot, kIgnoresRank, kRailSound, 5, 0, true, SpeedProfile::kConstant, {24, 960, 8, 6, true}},
    // 8 beam segment and 9 beam: their part sets them up
    {followBeam, 0, 0, 0, 0, true, SpeedProfile::kConstant, kNoTrail},
    {fireBeam, 0, 0, 0, 0, true, SpeedProfile::kConstant, kNoTrail},
    // 10 missile: a circle at its nose and one at its tail
    {flyShot, kFollowsRank, kMissileSound, 3, 8, true, SpeedProfile::kConstant, {16, 80, 16, -1, false}},
    // 11 stopping shot
    {flyShot, kFollowsRank, kShotSound2, 3, 0, false, SpeedProfile::kStopping, kNoTrail},
    // 12 small pellet, 13 elongated aimed shot
    {flyShot, kFollowsRank, kShotSound2, 3, 0, false, SpeedProfile::kConstant, kNoTrail},
    {flyShot, kFollowsRank, kShotSound2, 3, 0, true, SpeedProfile::kConstant, kNoTrail},
    // 14, 15 debris carriers: harmless, unseen, they leave a trail of smoke
    {carryDebris, 0, 0, 4, 0, false, SpeedProfile::kConstant, kNoTrail},
    {carryDebris, 0, 0, 4, 0, false, SpeedProfile::kConstant, kNoTrail},
};

}  // namespace

// A dying shot's streak fades on where it died; the shot is freed once both are gone.
void flyShot(EnemyBullet& b, const BulletKindRow& row) {
    if (b.state == kFired) {
        setUpShot(b, row);
    } else if (b.state == kFlying) {
        changeSpeed(b, row.speed);
        b.x += b.velocityX;
        b.y += b.velocityY;
        bulletFlightAnimation(b);
        updateTrail(b, row.trail);
    } else if (b.state == kDying) {
        updateTrail(b, row.trail);
        bulletEndAnimation(b);
    }
}

void flyRailShot(EnemyBullet& b, const BulletKindRow& row) {
    if (b.workInt1 > 0) {
        holdRailCharge(b);
        return;
    }
    const bool fired = b.state == kFired;
    flyShot(b, row);
    if (!fired) return;
    b.removeMargin = kRailRemoveMargin;
    b.visibleMargin = kRailVisibleMargin;
}

void runBulletKind(EnemyBullet& bullet) {
    if (bullet.kind >= 0 && bullet.kind < kSharedBulletKinds) {
        const BulletKindRow& row = kSharedKinds[bullet.kind];
        row.routine(bullet, row);
    } else if (bullet.kind >= kSharedBulletKinds && bullet.kind < kBulletKinds) {
        updateStageBullet(bullet);
    }
}
