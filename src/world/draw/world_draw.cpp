/*
 * World records become draw calls on the 640 x 480 surface here. drawWorldSprite is the shared
 * path: it turns a record's blend mode into the platform's, maps the position through toScreenX
 * and toScreenY, masks the angle into 0..1023 before turning it into radians, and always leaves
 * the blend opaque afterwards. drawEnemy and drawPart draw an enemy with its two part lists, set
 * each record's onScreen flag, and fade hitFlash by 16 on each call. The hit flash is a second,
 * additive draw of the same image, tinted toward red as hit points fall. drawWorldQuad and
 * drawBeam stretch an image along a line, and brightness is put back to 255 after every record.
 */
#include "world/draw/world_draw.h"

#include <algorithm>
#include <cstdlib>

#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "shell/game_globals.h"
#include "platform/platform.h"
#include "shell/presentation.h"
#include "world/math/angles.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"
#include "world/math/visibility.h"
#include "world/draw/world_draw_images.h"

namespace {

constexpr int16_t kFlashFade = 16;

// Any mode other than additive or alpha, including normal, draws opaque at 255.
void applyRecordBlend(int16_t blendMode, int blendParam) {
    if (blendMode == kRecordBlendAdditive) {
        setBlendMode(kBlendAdd, blendParam);
    } else if (blendMode == kRecordBlendAlpha) {
        setBlendMode(kBlendAlpha, blendParam);
    } else {
        setBlendMode(kBlendOpaque, 255);
    }
}

// Screen position without truncation, for the corners of quads.
double screenXReal(double worldX) {
    // World x 0 lands at screen x 320 plus the shake, so world -20 with a shake of 3 lands at 303;
    // y adds 560, the camera offset and the shake.
    return worldX + 320.0 + game.shake.shakeX;
}
double screenYReal(double worldY) {
    return worldY + 560.0 + game.ship.cameraY + game.shake.shakeY;
}

double radiansOf(double angle) {
    // The angle is truncated and then masked, so -1 becomes 1023 and 1030 becomes 6.
    return angleToRadians(static_cast<int16_t>(static_cast<int32_t>(angle) & 1023));
}

bool onScreen(double x, double y, int margin) {
    // A negative margin turns the screen test off, so the record is always drawn.
    return margin < 0 || !(isOffscreenX(x, margin) || isOffscreenY(y, margin));
}

// The same image again, added on top, white at full health and redder as the record weakens.
void drawHitFlash(int32_t image, double x, double y, double scale, double angle, bool mirror,
                  int16_t flash, int32_t hitPoints, int32_t maxHitPoints) {
    // Red stays at 255 while green and blue drop to the tint, so 50 of 100 hit points gives (255,
    // 127, 127); the flash value is the strength of the additive draw.
    const int tint = hitFlashTint(hitPoints, maxHitPoints);
    setDrawBrightness(255, tint, tint);
    drawWorldSprite(image, x, y, scale, angle, kRecordBlendAdditive, flash, mirror);
    setDrawBrightness(255, 255, 255);
}

void drawPartList(const int16_t* list, int16_t count, int16_t capacity, const Enemy& owner) {
    const int16_t n = std::min(count, capacity);
    for (int16_t i = 0; i < n; ++i) {
        if (list[i] >= 0 && list[i] < kPartSlots) drawPart(enemyParts[list[i]], owner);
    }
}

}  // namespace

void drawWorldSprite(int32_t image, double x, double y, double scale, double angle,
                     int16_t blendMode, int blendParam, bool mirror) {
    applyRecordBlend(blendMode, blendParam);
    drawImageRotated(toScreenX(x), toScreenY(y), scale, radiansOf(angle), image, 1, mirror ? 1 : 0);
    setBlendMode(kBlendOpaque, 255);
}

void drawWorldQuad(int32_t image, double startX, double startY, double endX, double endY,
                   double angle, double halfWidth) {
    // Going back 256 units from the line's angle gives its perpendicular; the corners are start
    // plus side, end plus side, end minus side, and start minus side.
    const int16_t left = static_cast<int16_t>((static_cast<int32_t>(angle) - 256) & 1023);
    const double sideX = halfWidth * cosTable[left];
    const double sideY = halfWidth * sinTable[left];
    const double sx = screenXReal(startX);
    const double sy = screenYReal(startY);
    const double ex = screenXReal(endX);
    const double ey = screenYReal(endY);
    drawImageQuadReal(sx + sideX, sy + sideY, ex + sideX, ey + sideY, ex - sideX, ey - sideY,
                      sx - sideX, sy - sideY, image);
}

void drawBeam(int32_t image, double startX, double startY, double endX, double endY, double angle,
              double width, int alphaValue) {
    // Alpha 200 gives 146 and alpha 127 gives 0, so nothing is drawn; -200 acts like 200, and 255
    // would give 256, which is capped at 255.
    const int strength = std::min(255, 2 * std::abs(alphaValue) - 254);
    if (strength <= 0) return;
    setBlendMode(kBlendAdd, strength);
    drawWorldQuad(image, startX, startY, endX, endY, angle, width / 2.0);
    setBlendMode(kBlendOpaque, 255);
}

int hitFlashTint(int32_t hitPoints, int32_t maxHitPoints) {
    if (maxHitPoints < 1) return 255;
    // The product is taken in 64 bits so 255 times a large hit-point count cannot overflow, and
    // the clamp keeps values over the maximum, or negative ones, inside 0..255.
    const int64_t tint = int64_t{255} * hitPoints / maxHitPoints;
    return static_cast<int>(std::clamp<int64_t>(tint, 0, 255));
}

void drawEnemy(Enemy& e) {
    // Records below state 2 or with no scale draw nothing, and their parts are skipped too, so
    // their onScreen and hitFlash keep their old values.
    if (e.state < 2 || e.scalePercent <= 0.0) return;
    e.onScreen = 0;
    // The fade happens before drawing, so a flash set to 64 is drawn at 48 the first time.
    e.hitFlash = approachShort(kFlashFade, e.hitFlash, 0);
    drawPartList(e.parts, e.partCount, kEnemyPartList, e);
    // onScreen becomes 1 only when the body itself is on screen and has an image; parts on screen
    // do not set it.
    if (onScreen(e.x, e.y, e.visibleMargin) && e.imageIndex >= 0) {
        e.onScreen = 1;
        const int32_t image = enemyImage(e.kind, e.imageIndex);
        const double scale = e.scalePercent / 100.0;
        setDrawBrightness(e.brightness, e.brightness, e.brightness);
        drawWorldSprite(image, e.x, e.y, scale, e.drawAngle, e.blendMode, e.blendParam, false);
        setDrawBrightness(255, 255, 255);
        // The flash is drawn only over bodies in the normal blend mode; additive and alpha bodies
        // never flash.
        if (e.blendMode == kRecordBlendNormal && e.hitFlash >= 1) {
            drawHitFlash(image, e.x, e.y, scale, e.drawAngle, false, e.hitFlash, e.hitPoints,
                         e.maxHitPoints);
        }
    }
    drawPartList(e.extraParts, e.extraPartCount, kEnemyExtraPartList, e);
}

void drawPart(EnemyPart& p, const Enemy& owner) {
    if (p.state < 2 || owner.state < 2 || p.owner != owner.slotIndex || !p.attached) return;
    // A part whose parent part has dropped below state 2 is hidden, and it keeps its flash and
    // onScreen values.
    if (p.parentPart >= 0 && p.parentPart < kPartSlots && enemyParts[p.parentPart].state < 2) {
        return;
    }
    p.hitFlash = approachShort(kFlashFade, p.hitFlash, 0);
    p.onScreen = 0;
    if (!onScreen(p.x, p.y, static_cast<int>(p.visibleMargin)) || p.imageIndex < 0) return;
    p.onScreen = 1;
    const int32_t image = partImage(p.kind, p.imageIndex);
    const double scale = owner.scalePercent * p.scalePercent / 10000.0;
    setDrawBrightness(p.brightness, p.brightness, p.brightness);
    drawWorldSprite(image, p.x, p.y, scale, p.drawAngle, p.blendMode, p.blendParam, p.flip);
    setDrawBrightness(255, 255, 255);
    // The stronger of the part's flash and its owner's is used, so a hit on the body flashes the
    // parts too.
    const int16_t flash = std::max(p.hitFlash, owner.hitFlash);
    if (p.blendMode != kRecordBlendNormal || flash < 1) return;
    // The tint follows the part's own hit points only when it has some of its own and its hitClass
    // is 2 or 3; otherwise it follows the owner's.
    const bool ownDamage = p.ownHitPoints >= 1 && p.hitClass >= 2 && p.hitClass <= 3;
    drawHitFlash(image, p.x, p.y, scale, p.drawAngle, p.flip, flash,
                 ownDamage ? p.hitPoints : owner.hitPoints,
                 ownDamage ? p.maxHitPoints : owner.maxHitPoints);
}
