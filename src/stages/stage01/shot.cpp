// The stage's own bullet: a fast shot whose glow cycles as it flies.
#include "enemies/enemy_bullet.h"
#include "stages/stage01/stage01.h"
#include "stages/stage_rules.h"

namespace {

constexpr int kShotSound = 18;
constexpr int32_t kFirstFlightImage = 4;
constexpr int32_t kLastFlightImage = 7;

}  // namespace

void stage1Shot(EnemyBullet& b) {
    if (b.state == kStateSpawned) {
        launchStageBullet(b, kShotSound, 8);
    } else if (b.state == kStateActive) {
        b.x += b.velocityX;
        b.y += b.velocityY;
        // Only even ages advance the glow, so each image lasts two frames.
        if (b.age % 2 != 0) return;
        // Images cycle 4, 5, 6, 7 and then back to 4; any frame outside that range, such as the
        // launch image, jumps straight to 4.
        b.animFrame = b.animFrame >= kLastFlightImage || b.animFrame < kFirstFlightImage
                          ? kFirstFlightImage
                          : b.animFrame + 1;
    } else if (b.state == kStateDestroyed) {
        bulletEndAnimation(b);
    }
}
