// The stage's ion shot: a ball of charge that leaves the muzzle slowly and gathers speed, so a
// volley reads as a cluster before it spreads; it flickers through its flight images as it
// flies.
#include "audio/sound.h"
#include "enemies/enemy_bullet.h"
#include "shell/game_globals.h"
#include "stages/stage03/stage03.h"
#include "stages/stage_rules.h"
#include "world/math/stepping.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int32_t kFollowsRank = 100;
constexpr int kShotSound = 19;
constexpr double kLaunchShare = 0.4;   // of its full speed as it leaves the muzzle
constexpr double kGatherFrames = 32.0;  // to reach full speed
constexpr int16_t kRadius = 5;
constexpr int32_t kFirstFlightImage = 4;
constexpr int32_t kLastFlightImage = 7;

}  // namespace

// Fields: the full speed in workReal1.
void stage3IonShot(EnemyBullet& b) {
    if (b.state == kStateSpawned) {
        b.workReal1 = 2.0 * bulletSpeed(b.speed, kFollowsRank, game.play.values.rank);
        b.speed = b.workReal1 * kLaunchShare;
        requestEffect(kShotSound);
        b.hitRadius[0] = kRadius;
        b.hitOffsetX[0] = 0;
        b.hitOffsetY[0] = 0;
        b.drawAngle = 0;
        b.state = kStateActive;
    } else if (b.state == kStateActive) {
        b.speed = approach(b.speed, b.workReal1 * (1.0 - kLaunchShare) / kGatherFrames, b.workReal1);
        velocityFromHeading(b.direction, b.speed, b.velocityX, b.velocityY);
        b.x += b.velocityX;
        b.y += b.velocityY;
        if (b.age % 3 != 0) return;
        b.animFrame = b.animFrame >= kLastFlightImage ? kFirstFlightImage : b.animFrame + 1;
    } else if (b.state == kStateDestroyed) {
        bulletEndAnimation(b);
    }
}
