// The stage's own bullet: a fast shot whose glow cycles as it flies.
#include "audio/sound.h"
#include "enemies/enemy_bullet.h"
#include "shell/game_globals.h"
#include "stages/stage01/stage01.h"
#include "stages/stage_rules.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int32_t kFollowsRank = 100;
constexpr int kShotSound = 18;
constexpr int32_t kFirstFlightImage = 4;
constexpr int32_t kLastFlightImage = 7;

}  // namespace

void stage1Shot(EnemyBullet& b) {
    if (b.state == kStateSpawned) {
        b.speed = 2.0 * bulletSpeed(b.speed, kFollowsRank, game.play.values.rank);
        velocityFromHeading(b.direction, b.speed, b.velocityX, b.velocityY);
        requestEffect(kShotSound);
        b.hitRadius[0] = 8;
        b.hitOffsetX[0] = 0;
        b.hitOffsetY[0] = 0;
        b.state = kStateActive;
    } else if (b.state == kStateActive) {
        b.x += b.velocityX;
        b.y += b.velocityY;
        if (b.age % 2 != 0) return;
        b.animFrame = b.animFrame >= kLastFlightImage || b.animFrame < kFirstFlightImage
                          ? kFirstFlightImage
                          : b.animFrame + 1;
    } else if (b.state == kStateDestroyed) {
        bulletEndAnimation(b);
    }
}
