// The stage's two bullets: a gold needle that flies straight and flickers, and a crimson orb
// that leaves its gun slowly and gathers speed, so a ring of them opens up before it closes in.
#include "audio/sound.h"
#include "enemies/enemy_bullet.h"
#include "shell/game_globals.h"
#include "stages/stage09/stage09.h"
#include "stages/stage_rules.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int32_t kFollowsRank = 100;
constexpr int kNeedleSound = 18;
constexpr int32_t kNeedleFrames = 4;
constexpr int32_t kOrbFrames = 4;
constexpr double kOrbStartShare = 0.35;  // of its full speed, on leaving the gun
constexpr double kOrbGather = 0.04;      // speed gained a frame

void flyStraight(EnemyBullet& b) {
    velocityFromHeading(b.direction, b.speed, b.velocityX, b.velocityY);
    b.x += b.velocityX;
    b.y += b.velocityY;
}

}  // namespace

void stage9Shot(EnemyBullet& b) {
    if (b.state == kStateSpawned) {
        b.speed = bulletSpeed(b.speed, kFollowsRank, game.play.values.rank);
        requestEffect(kNeedleSound);
        b.hitRadius[0] = 4;
        b.hitOffsetX[0] = 0;
        b.hitOffsetY[0] = 0;
        b.drawAngle = b.direction;
        b.animFrame = 0;
        b.state = kStateActive;
    } else if (b.state == kStateActive) {
        flyStraight(b);
        b.animFrame = (b.age / 3) % kNeedleFrames;
    } else if (b.state == kStateDestroyed) {
        bulletEndAnimation(b);
    }
}

// workReal1 holds the full speed the orb gathers to.
void stage9LargeShot(EnemyBullet& b) {
    if (b.state == kStateSpawned) {
        b.workReal1 = bulletSpeed(b.speed, kFollowsRank, game.play.values.rank);
        b.speed = b.workReal1 * kOrbStartShare;
        b.hitRadius[0] = 8;
        b.hitOffsetX[0] = 0;
        b.hitOffsetY[0] = 0;
        b.animFrame = 0;
        b.state = kStateActive;
    } else if (b.state == kStateActive) {
        if (b.speed < b.workReal1) b.speed = b.speed + kOrbGather > b.workReal1 ? b.workReal1 : b.speed + kOrbGather;
        flyStraight(b);
        b.animFrame = (b.age / 4) % kOrbFrames;
    } else if (b.state == kStateDestroyed) {
        bulletEndAnimation(b);
    }
}
