// The per-frame pass over the bullet table: each bullet is drawn where the last frame left it,
// moved by its kind, then tested against the bomb blast and the ship, and removed when it has
// left the screen or lost the part it belongs to.
#include <algorithm>
#include <cmath>

#include "enemies/bullets/bullet_steps.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/bullet_kinds.h"
#include "player/player.h"
#include "player/shot_hits.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "shell/scene_control.h"
#include "world/math/local_offset.h"
#include "world/math/visibility.h"

namespace {

constexpr int16_t kFlying = 2;
constexpr int16_t kDying = 3;
constexpr int16_t kMuzzleFrames = 4;
// A bullet that jumped far (placed by its part) is sampled along at most this many points.
constexpr double kMostSweepSamples = 4096.0;

bool partIsGone(const EnemyPart& part) {
    return part.state == 0 || part.state >= 3;
}

// A bullet whose streak still shows stays until the streak has left the screen too.
bool trailIsDone(const EnemyBullet& b) {
    return b.trailImage <= 0 || b.trailAlpha <= 0 ||
           isOffscreen(b.tailX, b.tailY, b.trailLength, -1);
}

void testAgainstBombBlast(EnemyBullet& b) {
    double x = 0.0, y = 0.0;
    int16_t radius = 0;
    if (b.hitsPlayer == 1 && liveBombBlast(x, y, radius) && bulletHitsCircle(radius, x, y, b)) {
        b.state = kDying;
    }
}

// The bullet is spent on contact even when the ship ignores the hit (while it blinks).
void testAgainstShip(EnemyBullet& b) {
    const ShipState& ship = game.ship;
    if (ship.deathTimer != 0 || b.hitsPlayer != 1) return;
    if (!bulletHitsCircle(ship.playerHitRadius, ship.playerX, ship.playerY, b)) return;
    hitPlayer();
    b.state = kDying;
}

// The tests of a flying bullet; false when the bullet is done with for this frame.
bool testFlyingBullet(EnemyBullet& b) {
    const EnemyPart* owner = bulletOwnerPart(b);
    if (b.tiedToPart == 1) {
        if (owner != nullptr && partIsGone(*owner)) b.state = 0;
        return false;
    }
    testAgainstBombBlast(b);
    testAgainstShip(b);
    if (b.muzzleFrame >= kMuzzleFrames && trailIsDone(b) &&
        isOffscreen(b.x, b.y, b.removeMargin, -1)) {
        b.state = 0;
    }
    if (owner != nullptr && partIsGone(*owner)) {
        b.state = 0;
        return false;
    }
    return true;
}

void updateBullet(EnemyBullet& b) {
    if (b.state == 0) {
        initBullet(b);
        return;
    }
    drawEnemyBullet(b);
    b.prevX = b.x;
    b.prevY = b.y;
    runBulletKind(b);
    b.age = advanceFrameCounter(b.age);
    if (b.state == kFlying && !testFlyingBullet(b)) return;
    // The flash shows each of its four images for two frames; past them it stops counting.
    if (b.muzzleFrame < kMuzzleFrames && b.age % 2 == 0) ++b.muzzleFrame;
}

bool circleHitAt(double pointX, double pointY, const EnemyBullet& b, int circle, double cx,
                 double cy, double reach) {
    const double centreX = offsetX(pointX, b.hitOffsetX[circle], b.hitOffsetY[circle], b.drawAngle);
    const double centreY = offsetY(pointY, b.hitOffsetX[circle], b.hitOffsetY[circle], b.drawAngle);
    const double dx = cx - centreX;
    const double dy = cy - centreY;
    return dx * dx + dy * dy < reach * reach;
}

}  // namespace

// A bullet fired during the pass into a higher slot is updated in the same frame.
void updateEnemyBullets() {
    for (EnemyBullet& bullet : enemyBullets)
        updateBullet(bullet);
}

bool bulletIsCancellable(const EnemyBullet& b) {
    return b.state == kFlying && b.hitsPlayer == 1 && b.tiedToPart == 0;
}

bool bulletHitsCircle(int16_t radius, double cx, double cy, const EnemyBullet& b) {
    if (b.state != kFlying) return false;
    const double moveX = b.x - b.prevX;
    const double moveY = b.y - b.prevY;
    const double distance = std::sqrt(moveX * moveX + moveY * moveY);
    for (int i = 0; i < kBulletHitCircles && b.hitRadius[i] >= 0; ++i) {
        const double reach = radius + b.hitRadius[i];
        // Two points touching at a single spot do not overlap.
        if (reach <= 0.0) continue;
        // The current position first, then back along the move, the previous one excluded.
        const int samples =
            distance > reach ? static_cast<int>(std::min(distance / reach, kMostSweepSamples)) : 1;
        const double stepX = moveX / samples;
        const double stepY = moveY / samples;
        for (int j = 0; j < samples; ++j) {
            if (circleHitAt(b.x - j * stepX, b.y - j * stepY, b, i, cx, cy, reach)) return true;
        }
    }
    return false;
}
