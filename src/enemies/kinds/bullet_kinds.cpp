// The shared bullet kinds 0..15 as rows, and the routine of the straight shots: pellets of three
// sizes, the accelerating pellet and the elongated aimed shot.
#include "enemies/kinds/bullet_kinds.h"

#include "audio/sound.h"
#include "enemies/enemy_bullet.h"
#include "shell/game_globals.h"
#include "stages/stage_dispatch.h"
#include "world/math/angles.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int16_t kFired = 1;
constexpr int16_t kFlying = 2;
constexpr int16_t kDying = 3;
constexpr int32_t kFollowsRank = 100;
constexpr int16_t kShotSound0 = 18;  // "data/se/enemy_shot0.wav"
constexpr int16_t kShotSound1 = 19;  // "data/se/enemy_shot1.wav"
constexpr int16_t kShotSound2 = 20;  // "data/se/enemy_shot2.wav"
constexpr double kAccelerationFrames = 100.0;

void setVelocity(EnemyBullet& b) {
    const int16_t heading = wrapAngle(b.direction);
    b.velocityX = cosTable[heading] * b.speed;
    b.velocityY = sinTable[heading] * b.speed;
}

// The speed the shooter gave is scaled by the difficulty and the current rank.
void setUpStraight(EnemyBullet& b, const BulletKindRow& row) {
    b.state = kFlying;
    b.speed = 2.0 * bulletSpeed(b.speed, row.mix, game.play.values.rank);
    if (row.accelerates) {
        b.workReal2 = b.speed;
        b.workReal1 = b.speed / kAccelerationFrames;
        b.speed = 0.0;
    }
    setVelocity(b);
    requestEffect(row.sound);
    b.hitRadius[0] = row.radius;
    b.hitOffsetX[0] = 0;
    b.hitOffsetY[0] = 0;
    if (!row.showsDirection) b.drawAngle = 0;
}

void flyStraight(EnemyBullet& b, const BulletKindRow& row) {
    if (b.state == kFired) {
        setUpStraight(b, row);
    } else if (b.state == kFlying) {
        if (row.accelerates) {
            b.speed = approach(b.speed, b.workReal1, b.workReal2);
            setVelocity(b);
        }
        b.x += b.velocityX;
        b.y += b.velocityY;
        bulletFlightAnimation(b);
    } else if (b.state == kDying) {
        bulletEndAnimation(b);
    }
}

// The kinds still to be built carry no numbers yet; theirs come with their routines.
constexpr BulletKindRow kUnbuilt = {unbuiltBulletKind, 0, 0, 0, false, false};

constexpr BulletKindRow kSharedKinds[kSharedBulletKinds] = {
    {flyStraight, kFollowsRank, kShotSound2, 3, false, true},   // 0 accelerating pellet
    kUnbuilt,                                                   // 1 small shot with a trail
    kUnbuilt,                                                   // 2 medium shot with a trail
    kUnbuilt,                                                   // 3 large shot with a trail
    {flyStraight, kFollowsRank, kShotSound2, 3, false, false},  // 4 small pellet
    {flyStraight, kFollowsRank, kShotSound1, 5, false, false},  // 5 medium pellet
    {flyStraight, kFollowsRank, kShotSound0, 8, false, false},  // 6 large pellet
    kUnbuilt,                                                   // 7 rail shot
    kUnbuilt,                                                   // 8 beam segment
    kUnbuilt,                                                   // 9 beam
    kUnbuilt,                                                   // 10 missile
    kUnbuilt,                                                   // 11 stopping shot
    {flyStraight, kFollowsRank, kShotSound2, 3, false, false},  // 12 small pellet
    {flyStraight, kFollowsRank, kShotSound2, 3, true, false},   // 13 elongated aimed shot
    kUnbuilt,                                                   // 14 debris carrier
    kUnbuilt,                                                   // 15 explosion debris carrier
};

}  // namespace

void runBulletKind(EnemyBullet& bullet) {
    if (bullet.kind >= 0 && bullet.kind < kSharedBulletKinds) {
        const BulletKindRow& row = kSharedKinds[bullet.kind];
        row.routine(bullet, row);
    } else if (bullet.kind >= kSharedBulletKinds && bullet.kind < kBulletKinds) {
        updateStageBullet(bullet);
    }
}
