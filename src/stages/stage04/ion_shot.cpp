// The stage's own bullet, the ion shot: a pulsing ball that leaves the gun slowly and gathers
// speed, so a volley reads as a threat before it arrives. It fizzles out by shrinking.
#include "enemies/enemy_bullet.h"
#include "stages/stage04/stage04.h"
#include "stages/stage_rules.h"

namespace {

constexpr int kIonSound = 19;
constexpr double kLaunchFraction = 0.3;
constexpr int32_t kFramesToFullSpeed = 40;
constexpr int16_t kRadius = 7;
constexpr int32_t kPulseImages = 4;
constexpr int32_t kFramesPerImage = 3;
constexpr double kFizzleStep = 12.0;
constexpr int16_t kNoMuzzleFlash = 99;

}  // namespace

// Fields: full speed in workReal1.
void stage4IonShot(EnemyBullet& b) {
    if (b.state == kStateSpawned) {
        launchGatheringBullet(b, kIonSound, kRadius, kLaunchFraction);
        b.drawAngle = 0;
        b.animFrame = 0;
        b.muzzleFrame = kNoMuzzleFlash;  // the ball itself grows out of the muzzle
    }
    if (b.state == kStateActive) {
        flyGatheringBullet(b, b.workReal1 / kFramesToFullSpeed);
        b.animFrame = (b.age / kFramesPerImage) % kPulseImages;
    } else if (b.state == kStateDestroyed) {
        b.scalePercent -= kFizzleStep;
        if (b.scalePercent <= 0.0) b.state = kStateFree;
    }
}
