// The stage's own bullet, the ion shot: a pulsing ball that leaves the gun slowly and gathers
// speed, so a volley reads as a threat before it arrives. It fizzles out by shrinking.
#include "audio/sound.h"
#include "enemies/enemy_bullet.h"
#include "shell/game_globals.h"
#include "stages/stage04/stage04.h"
#include "stages/stage_rules.h"
#include "world/math/stepping.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int32_t kFollowsRank = 100;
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
        b.workReal1 = 2.0 * bulletSpeed(b.speed, kFollowsRank, game.play.values.rank);
        b.speed = b.workReal1 * kLaunchFraction;
        requestEffect(kIonSound);
        b.hitRadius[0] = kRadius;
        b.hitOffsetX[0] = 0;
        b.hitOffsetY[0] = 0;
        b.drawAngle = 0;
        b.animFrame = 0;
        b.muzzleFrame = kNoMuzzleFlash;  // the ball itself grows out of the muzzle
        b.state = kStateActive;
    }
    if (b.state == kStateActive) {
        b.speed = approach(b.speed, b.workReal1 / kFramesToFullSpeed, b.workReal1);
        velocityFromHeading(b.direction, b.speed, b.velocityX, b.velocityY);
        b.x += b.velocityX;
        b.y += b.velocityY;
        b.animFrame = (b.age / kFramesPerImage) % kPulseImages;
    } else if (b.state == kStateDestroyed) {
        b.scalePercent -= kFizzleStep;
        if (b.scalePercent <= 0.0) b.state = kStateFree;
    }
}
