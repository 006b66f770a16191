// Drawing enemy bullets: the trail streak behind the beam-like kinds, the band of a beam from
// its muzzle to its end, the bullet's own image and the muzzle flash.
#include "enemies/bullets/bullet_steps.h"
#include "enemies/enemy_bullet.h"
#include "platform/platform.h"
#include "shell/game_globals.h"
#include "world/draw/world_draw.h"
#include "world/draw/world_draw_images.h"
#include "world/math/angles.h"
#include "world/math/trig_tables.h"
#include "world/math/visibility.h"

namespace {

constexpr int16_t kFired = 1;
constexpr int16_t kTrailFirstImage = 12;
constexpr int16_t kMuzzleFrames = 4;
constexpr int16_t kAdditiveTrail = 1;

bool onScreenBy(double x, double y, int margin) {
    return !isOffscreen(x, y, margin, -1);
}

// The band's texture: one of the two enemy laser images, or none.
int32_t bandImage(int16_t markImage) {
    if (markImage < 0 || markImage > 1) return -1;
    return game.images.enemyLaserImages[markImage][0];
}

// The streak runs from the tail point back against the direction of flight.
void drawTrail(const EnemyBullet& b) {
    if (b.trailImage < kTrailFirstImage || b.trailRow < 0) return;
    if (!onScreenBy(b.tailX, b.tailY, b.trailLength)) return;
    const int16_t back = wrapAngle(static_cast<int16_t>(b.direction + 512));
    const double endX = b.tailX + b.trailLength * cosTable[back];
    const double endY = b.tailY + b.trailLength * sinTable[back];
    setBlendMode(b.trailBlend == kAdditiveTrail ? kBlendAdd : kBlendAlpha, b.trailAlpha);
    drawWorldQuad(bulletImage(b.trailRow, b.trailImage), endX, endY, b.tailX, b.tailY, b.direction,
                  b.trailWidth);
    setBlendMode(kBlendOpaque, 255);
}

// A beam shows as a band from its muzzle to its end point, as strong as its blend value.
void drawBand(const EnemyBullet& b) {
    if (b.markX <= kNoMark) return;
    drawBeam(bandImage(b.markImage), b.muzzleX, b.muzzleY, b.markX, b.markY, b.drawAngle,
             2.0 * b.markWidth, b.blendParam);
}

}  // namespace

// A bullet handed to a part (a beam, a glued charge) only takes on its look in its kind's
// set-up; before that it would show a fresh bullet's opaque image and muzzle flash.
void drawEnemyBullet(const EnemyBullet& b) {
    if (b.state == kFired && b.ownerPart >= 0) return;
    drawTrail(b);
    drawBand(b);
    const double scale = b.scalePercent / 100.0;
    if (b.animFrame >= 0 && b.blendParam > 0 && onScreenBy(b.x, b.y, b.visibleMargin)) {
        drawWorldSprite(bulletImage(b.kind, b.animFrame), b.x, b.y, scale, b.drawAngle, b.blendMode,
                        b.blendParam, false);
    }
    if (b.muzzleFrame >= 0 && b.muzzleFrame < kMuzzleFrames) {
        drawWorldSprite(bulletImage(b.kind, b.muzzleFrame), b.muzzleX, b.muzzleY, scale,
                        b.muzzleAngle, b.blendMode, b.blendParam, false);
    }
}

void drawEnemyBullets() {
    for (const EnemyBullet& bullet : enemyBullets) {
        if (bullet.state != 0) drawEnemyBullet(bullet);
    }
}
