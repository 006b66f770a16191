// The stage's own bullet: a heavy slug fired from rail guns. It shows its heading, drags a red
// streak and is drawn at half the size of its picture, so it reads as a bolt, not a ball.
#include "audio/sound.h"
#include "enemies/enemy_bullet.h"
#include "shell/game_globals.h"
#include "stages/stage05/stage05.h"
#include "stages/stage_rules.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int32_t kFollowsRank = 100;
constexpr int kSlugSound = 19;
constexpr int16_t kRadius = 6;
constexpr double kDrawnPercent = 50.0;
constexpr int16_t kStreakWidth = 14;
constexpr int16_t kStreakLength = 120;
constexpr int16_t kStreakFade = 24;

}  // namespace

void stage5RailSlug(EnemyBullet& b) {
    if (b.state == kStateSpawned) {
        b.speed = 2.0 * bulletSpeed(b.speed, kFollowsRank, game.play.values.rank);
        velocityFromHeading(b.direction, b.speed, b.velocityX, b.velocityY);
        requestEffect(kSlugSound);
        b.hitRadius[0] = kRadius;
        b.hitOffsetX[0] = 0;
        b.hitOffsetY[0] = 0;
        b.drawAngle = b.direction;
        b.scalePercent = kDrawnPercent;
        b.state = kStateActive;
    } else if (b.state == kStateActive) {
        b.x += b.velocityX;
        b.y += b.velocityY;
        bulletFlightAnimation(b);
        updateBulletTrail(kStreakWidth, b, kStreakLength, kStreakFade);
    } else if (b.state == kStateDestroyed) {
        updateBulletTrail(kStreakWidth, b, kStreakLength, kStreakFade);
        bulletEndAnimation(b);
    }
}
