/*
 * Keeps the shared table of effect records in game.fx.effects, split into four draw layers by the
 * fixed slot ranges of kEffectLayerRanges. spawnEffect fills the first free record of a layer in
 * state 1, with its velocity worked out from the folded heading. updateEffectLayer then draws each
 * record in use, ages it and hands it to runEffectHandler, which sets it up and moves it.
 * drawEffect shows only records in state 2, so a fresh spawn first appears on the frame after its
 * handler's first run.
 */
#include "world/effects/effects.h"

#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "world/math/trig_tables.h"
#include "world/math/visibility.h"
#include "world/draw/world_draw.h"
#include "world/draw/world_draw_images.h"

namespace {

// Ages count up to one below this and then restart at 0, so the int32 counter that the handlers'
// age % period tests read never overflows.
constexpr int32_t kAgeWrap = 268435455;
// Only a placeholder for most kinds: their handler's first run sets its own margin, while the
// flash kind keeps this value.
constexpr int16_t kDefaultCullMargin = 60;

// Angles arrive as plain integers; negative or over-a-turn values fold into one turn.
int16_t foldAngle(int32_t angle) {
    // With 1024 steps to a turn, the mask keeps the low ten bits: -1 becomes 1023 and 1030 becomes
    // 6.
    if (angle < 0 || angle > 1023) return static_cast<int16_t>(angle & 1023);
    return static_cast<int16_t>(angle);
}

}  // namespace

int spawnEffect(int32_t kind, double x, double y, int32_t heading, double speed, double scale,
                int layer, int32_t spriteAngle) {
    if (layer < 0 || layer >= kEffectLayers) return -1;
    const EffectLayerRange range = kEffectLayerRanges[layer];
    for (int slot = range.firstSlot; slot <= range.lastSlot; ++slot) {
        Effect& e = game.fx.effects[slot];
        if (e.state != 0) continue;
        // Resetting the whole record stops the phase, frame, noScrollDrift and the like of the
        // previous occupant from carrying over.
        e = Effect{};
        e.scale = scale;
        e.state = 1;
        // A code of 103 gives a braking kind 3, while a code of 3 gives the same kind without
        // braking.
        if (kind >= kMovingEffect) {
            e.moving = 1;
            kind -= kMovingEffect;
        }
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.heading = foldAngle(heading);
        e.spriteAngle = foldAngle(spriteAngle);
        e.speed = speed;
        e.vx = speed * cosTable[e.heading];
        e.vy = speed * sinTable[e.heading];
        e.cullMargin = kDefaultCullMargin;
        // brake subtracts decel once a frame, so a moving effect stops after 32 frames. For
        // example, a speed of 8 gives a decel of 0.25.
        if (e.moving) e.decel = speed / 32.0;
        return slot;
    }
    return -1;
}

int spawnEffectFixed(int32_t kind, double x, double y, int32_t heading, double speed, double scale,
                     int layer, int32_t spriteAngle) {
    const int slot = spawnEffect(kind, x, y, heading, speed, scale, layer, spriteAngle);
    if (slot >= 0) game.fx.effects[slot].noScrollDrift = 1;
    return slot;
}

void updateEffectLayer(int layer) {
    if (layer < 0 || layer >= kEffectLayers) return;
    const EffectLayerRange range = kEffectLayerRanges[layer];
    for (int slot = range.firstSlot; slot <= range.lastSlot; ++slot) {
        Effect& e = game.fx.effects[slot];
        // Skips free records and kinds outside 0..32, which have no image row.
        if (e.state < 1 || e.kind < 0 || e.kind >= kEffectKinds) continue;
        // Drawing comes before the handler, so the picture shows where the record stood after the
        // previous frame.
        drawEffect(slot);
        e.age = (e.age + 1) % kAgeWrap;
        runEffectHandler(slot);
    }
}

void drawEffect(int slot) {
    const Effect& e = game.fx.effects[slot];
    if (e.state != 2) return;
    // A negative margin turns culling off, and the record is drawn wherever it is.
    if (e.cullMargin >= 0 && (isOffscreenX(e.x, e.cullMargin) || isOffscreenY(e.y, e.cullMargin))) {
        return;
    }
    const int32_t image = effectImage(e.kind, e.frame);
    drawWorldSprite(image, e.x, e.y, e.scale, e.spriteAngle, e.blend, e.alpha, false);
}

void clearEffects() {
    for (Effect& e : game.fx.effects)
        e = Effect{};
}

// The game frame names its effect steps by slot range; each range is one layer.
void updateEffectRange(int firstSlot, int lastSlot) {
    // A range that matches no layer exactly updates nothing.
    for (int layer = 0; layer < kEffectLayers; ++layer) {
        const EffectLayerRange range = kEffectLayerRanges[layer];
        if (range.firstSlot == firstSlot && range.lastSlot == lastSlot) updateEffectLayer(layer);
    }
}
