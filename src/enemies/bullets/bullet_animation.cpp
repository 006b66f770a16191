// The animations every bullet kind shares. Each kind's row of 16 images holds the muzzle flash
// (0..3), the flight (4..7), the end (8..11) and the trail (12..15).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "enemies/enemy_bullet.h"
#include "world/math/stepping.h"
#include "world/math/visibility.h"

namespace {

constexpr int32_t kFlightFirst = 4;
constexpr int32_t kFlightLast = 7;
constexpr int32_t kEndFirst = 8;
constexpr int32_t kEndLast = 11;
constexpr int16_t kTrailFirst = 12;
constexpr int16_t kTrailLast = 15;
constexpr int32_t kEndImageFrames = 3;
constexpr int32_t kTrailImageFrames = 3;
constexpr int16_t kShrunkTrailWidth = 8;
constexpr int16_t kTrailShrinkStep = 16;

void cycleTrailImage(EnemyBullet& b) {
    b.trailImage = std::max(b.trailImage, kTrailFirst);
    if (b.age % kTrailImageFrames == 0) ++b.trailImage;
    if (b.trailImage > kTrailLast) b.trailImage = kTrailFirst;
}

bool onScreenBy(const EnemyBullet& b, int16_t margin) {
    return !isOffscreenX(b.x, margin) && !isOffscreenY(b.y, margin);
}

}  // namespace

void bulletFlightAnimation(EnemyBullet& b) {
    if (b.age % 2 == 0) ++b.animFrame;
    if (b.animFrame > kFlightLast) b.animFrame = kFlightFirst;
}

// A bullet whose trail is still fading lives on, invisible, until the trail is gone.
void bulletEndAnimation(EnemyBullet& b) {
    if (b.animFrame >= 0) {
        b.animFrame = std::max(b.animFrame, kEndFirst);
        if (b.age % kEndImageFrames == 0) ++b.animFrame;
        if (b.animFrame > kEndLast) b.animFrame = -1;
    }
    if (b.animFrame < 0 && !(b.trailImage > 0 && b.trailAlpha > 0)) b.state = 0;
}

// While the bullet flies on screen the streak grows behind it; once it leaves or dies the
// streak stays where that happened and fades.
void updateBulletTrail(int16_t width, EnemyBullet& b, int16_t maxLength, int16_t fadeStep) {
    b.trailWidth = width;
    cycleTrailImage(b);
    if ((b.removeMargin < 0 || onScreenBy(b, b.removeMargin)) && b.state < 3) {
        b.trailGrowth += b.speed;
        b.tailX = b.x;
        b.tailY = b.y;
    } else {
        if (b.tailPending == 1) {
            b.tailPending = 0;
            b.tailX = b.x;
            b.tailY = b.y;
        }
        const auto step = static_cast<int16_t>(std::min(std::abs(int32_t{fadeStep}), 255));
        b.trailAlpha = approachShort(step, b.trailAlpha, 0);
    }
    const double grown = std::trunc(b.trailGrowth);
    b.trailLength = static_cast<int16_t>(std::min<double>(grown, maxLength));
}

void shrinkBulletTrail(EnemyBullet& b) {
    b.trailWidth = kShrunkTrailWidth;
    cycleTrailImage(b);
    b.trailLength = approachShort(kTrailShrinkStep, b.trailLength, 0);
    b.tailX = b.x;
    b.tailY = b.y;
}
