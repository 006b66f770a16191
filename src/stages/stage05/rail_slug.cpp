// The stage's own bullet: a heavy slug fired from rail guns. It shows its heading, drags a red
// streak and is drawn at half the size of its picture, so it reads as a bolt, not a ball.
#include "enemies/enemy_bullet.h"
#include "stages/stage05/stage05.h"
#include "stages/stage_rules.h"

namespace {

constexpr int kSlugSound = 19;
constexpr int16_t kRadius = 6;
constexpr double kDrawnPercent = 50.0;
constexpr int16_t kStreakWidth = 14;
constexpr int16_t kStreakLength = 120;
constexpr int16_t kStreakFade = 24;

}  // namespace

void stage5RailSlug(EnemyBullet& b) {
    if (b.state == kStateSpawned) {
        launchStageBullet(b, kSlugSound, kRadius);
        b.drawAngle = b.direction;
        b.scalePercent = kDrawnPercent;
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
