/*
 * Shadows are made by drawing silhouettes into an off-screen 640 x 480 image and then blending
 * that whole image over the frame. Each pass sets the image as the draw target, wipes it with the
 * clear image, and draws sprites at brightness 0 so they come out black, each moved left and down
 * by its own shadowOffset. It then puts back the frame target and alpha-blends the image on top.
 * Pass 1 uses a fixed strength of 128; pass 2 steps the map's secondShadowAlpha toward 128 in
 * ground mode or toward 0 otherwise, and draws nothing while that value is 0 or less.
 * createShadowTargets has to run before the passes can draw, and releaseShadowTargets sets the
 * handles back to -1 so the passes stop.
 */
#include "world/draw/shadow_pass.h"

#include <algorithm>

#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "platform/platform.h"
#include "stages/stage_shadows.h"
#include "world/math/stepping.h"
#include "world/math/visibility.h"
#include "world/draw/world_draw.h"
#include "world/draw/world_draw_images.h"

namespace {

constexpr int kSurfaceWidth = 640;
constexpr int kSurfaceHeight = 480;
constexpr int16_t kGroundShadowAlpha = 128;
constexpr int16_t kShadowAlphaStep = 4;
constexpr int kShadowTileLayer = 1;
constexpr int kPassOneLayers[] = {2};
constexpr int kPassTwoLayers[] = {4, 6};

// A small image that is never drawn into stays fully clear; copied over the silhouette image
// without blending it wipes the previous frame's shadows back to transparent.
int32_t clearImage = -1;

void wipeShadowImage() {
    // Opaque mode makes the clear pixels replace the old silhouettes instead of blending with
    // them, and the 8 x 8 image is stretched over the whole surface.
    setBlendMode(kBlendOpaque, 255);
    drawImageStretched(0, 0, kSurfaceWidth, kSurfaceHeight, clearImage, 0);
}

// A part casts a shadow only if its state is 2 or more, it is attached, it belongs to this owner's
// slot, and it has both an image and a non-negative shadow offset.
bool castsShadow(const EnemyPart& p, const Enemy& owner) {
    return p.state >= 2 && p.attached && p.owner == owner.slotIndex && p.imageIndex >= 0 &&
           p.shadowOffset >= 0;
}

void drawPartShadows(const int16_t* list, int16_t count, int16_t capacity, const Enemy& owner) {
    // The count is capped at the list's capacity, and indices outside the part slots are skipped,
    // so list values can be used without checking them first.
    const int16_t n = std::min(count, capacity);
    for (int16_t i = 0; i < n; ++i) {
        if (list[i] < 0 || list[i] >= kPartSlots) continue;
        const EnemyPart& p = enemyParts[list[i]];
        if (!castsShadow(p, owner)) continue;
        // The shadow sits to the left and below by the offset: a part at (100, 50) with offset 10
        // casts its shadow at (90, 60).
        const double sx = p.x - p.shadowOffset;
        const double sy = p.y + p.shadowOffset;
        if (isOffscreen(sx, sy, static_cast<int>(p.visibleMargin), -1)) continue;
        // Scale is the owner's percent times the part's percent over 10000, capped by shadowScale:
        // an owner at 50 and a part at 80 give 0.4, and a shadowScale of 0.3 lowers that to 0.3.
        const double scale = std::min(owner.scalePercent * p.scalePercent / 10000.0, p.shadowScale);
        const int32_t image = partImage(p.kind, p.imageIndex);
        drawWorldSprite(image, sx, sy, scale, p.drawAngle, kRecordBlendNormal, 255, p.flip);
    }
}

void drawEnemyShadow(const Enemy& e) {
    if (e.state < 2 || e.shadowOffset < 0 || e.imageIndex < 0 || e.scalePercent <= 0.0) return;
    // This check matters in pass 1, because pass 2 has already returned once the stage alpha is 0
    // or less.
    if (e.shadowUsesStageAlpha && game.map.secondShadowAlpha <= 0) return;
    const double sx = e.x - e.shadowOffset;
    const double sy = e.y + e.shadowOffset;
    // When the body's shadow point is off screen, the shadows of its parts are skipped as well.
    if (isOffscreen(sx, sy, e.visibleMargin, -1)) return;
    // The order is the same as in drawEnemy: listed parts first, then the body (never mirrored),
    // then the extra parts.
    drawPartShadows(e.parts, e.partCount, kEnemyPartList, e);
    const double scale = std::min(e.scalePercent / 100.0, e.shadowScale);
    const int32_t image = enemyImage(e.kind, e.imageIndex);
    drawWorldSprite(image, sx, sy, scale, e.drawAngle, kRecordBlendNormal, 255, false);
    drawPartShadows(e.extraParts, e.extraPartCount, kEnemyExtraPartList, e);
}

template <size_t N>
void drawLayerShadows(const int (&layers)[N]) {
    for (int layer : layers) {
        const EnemyLayerRange range = kEnemyLayerRanges[layer];
        // Each layer number picks a range of enemy slots from kEnemyLayerRanges, and every slot in
        // that range is drawn in order.
        for (int slot = range.firstSlot; slot < range.firstSlot + range.slotCount; ++slot) {
            drawEnemyShadow(enemies[slot]);
        }
    }
}

void restoreFrameTarget() {
    const PresentationState& present = game.present;
    // Drawing goes back to the frame target when it is active, otherwise to the back buffer, and
    // the draw area is reset to the full surface.
    setDrawTarget(present.frameTargetActive ? present.frameTarget : kBackBuffer);
    setDrawArea(0, 0, kSurfaceWidth, kSurfaceHeight);
}

}  // namespace

void createShadowTargets() {
    game.shadow.shadowImage = makeDrawableImage(kSurfaceWidth, kSurfaceHeight, 1);
    clearImage = makeDrawableImage(8, 8, 1);
}

void releaseShadowTargets() {
    releaseHandle(game.shadow.shadowImage);
    releaseHandle(clearImage);
    game.shadow.shadowImage = -1;
    clearImage = -1;
}

void drawShadowPass(int pass) {
    const ShadowState& shadow = game.shadow;
    int alpha = kGroundShadowAlpha;
    if (pass == 2) {
        const int16_t target = game.map.groundMode ? kGroundShadowAlpha : 0;
        int16_t& stageAlpha = game.map.secondShadowAlpha;
        // The stage alpha steps on every pass-2 call, even when the shadow image is missing, so
        // its fade does not stop while the image is absent.
        stageAlpha = approachShort(kShadowAlphaStep, stageAlpha, target);
        if (stageAlpha <= 0) return;
        alpha = stageAlpha;
    }
    if (shadow.shadowImage < 0) return;

    setDrawTarget(shadow.shadowImage);
    wipeShadowImage();
    // Brightness 0 turns every sprite and tile black; it is set back to 255 before the frame
    // target is restored.
    setDrawBrightness(0, 0, 0);
    if (pass == 1) {
        drawMapLayer(kShadowTileLayer);
        drawLayerShadows(kPassOneLayers);
    } else {
        drawStageShadowObjects();
        drawLayerShadows(kPassTwoLayers);
    }
    setDrawBrightness(255, 255, 255);
    restoreFrameTarget();

    setBlendMode(kBlendAlpha, alpha);
    drawImage(0, 0, shadow.shadowImage, 1);
    setBlendMode(kBlendOpaque, 255);
}
