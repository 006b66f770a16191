// The stage's ion shot: a ball of charge that leaves the muzzle slowly and gathers speed, so a
// volley reads as a cluster before it spreads; it flickers through its flight images as it
// flies.
#include "enemies/enemy_bullet.h"
#include "stages/stage03/stage03.h"
#include "stages/stage_rules.h"

namespace {

constexpr int kShotSound = 19;
constexpr double kLaunchShare = 0.4;    // of its full speed as it leaves the muzzle
constexpr double kGatherFrames = 32.0;  // to reach full speed
constexpr int16_t kRadius = 5;
constexpr int32_t kFirstFlightImage = 4;
constexpr int32_t kLastFlightImage = 7;

}  // namespace

// Fields: the full speed in workReal1.
void stage3IonShot(EnemyBullet& b) {
    if (b.state == kStateSpawned) {
        launchGatheringBullet(b, kShotSound, kRadius, kLaunchShare);
        b.drawAngle = 0;
    } else if (b.state == kStateActive) {
        flyGatheringBullet(b, b.workReal1 * (1.0 - kLaunchShare) / kGatherFrames);
        if (b.age % 3 != 0) return;
        b.animFrame = b.animFrame >= kLastFlightImage ? kFirstFlightImage : b.animFrame + 1;
    } else if (b.state == kStateDestroyed) {
        bulletEndAnimation(b);
    }
}
