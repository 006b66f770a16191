/*
 * Keeps the 64 wrecks left on the ground in game.fx.wrecks. spawnWreck fills the first free record
 * in state 1 and returns it so the caller can adjust it, or returns null when all are taken.
 * updateWrecks steps and draws each record in use, and the pause picture calls drawWreck alone.
 * The first step gives a wreck its margin, angle and alpha by kind. Later steps move it with the
 * map, free it once it leaves the field, fade it on the last stage and animate kinds 0 and 1.
 */
#include "world/effects/wrecks.h"

#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "world/math/visibility.h"
#include "world/math/random.h"
#include "world/draw/world_draw.h"
#include "world/draw/world_draw_images.h"

namespace {

constexpr int32_t kWreckAgeWrap = 65535;
constexpr int16_t kFadingStage = 10;
constexpr int32_t kFadeAfterAge = 128;

struct WreckLook {
    int16_t margin;
    bool randomAngle;
};

WreckLook wreckLook(int32_t kind) {
    switch (kind) {
        case 1:
        case 7:
            return {64, true};
        case 2:
            return {96, true};
        case 3:
            return {128, false};
        case 4:
            return {192, false};
        case 5:
            return {32, false};
        case 8:
            return {0, false};
        default:
            // Kinds without a case, 0 and 6 among them, get a margin of 32 and a random angle.
            return {32, true};
    }
}

void setUpWreck(Wreck& w) {
    const WreckLook look = wreckLook(w.wreckKind);
    w.cullMargin = look.margin;
    if (look.randomAngle) w.angle = static_cast<int16_t>(nextRandom() % 1024);
    if (w.wreckKind == 8) w.angle = 0;
    w.alpha = 255;
    w.state = 2;
}

// On the last stage the ground stops under the final battle and the wreckage fades away.
bool fadesOut(const Wreck& w) {
    // Fading takes 2 alpha a frame, so a wreck at 255 is freed about 128 frames after the fade
    // starts.
    return game.play.stage == kFadingStage && game.map.targetScrollSpeed == 0.0 &&
           w.age > kFadeAfterAge;
}

void stepWreck(Wreck& w) {
    if (w.state == 1) setUpWreck(w);
    w.x += game.map.scrollSpeed;
    if (isOutsideFieldX(w.x, w.y, static_cast<int>(w.cullMargin), -1)) {
        w.state = 0;
        return;
    }
    if (fadesOut(w)) {
        w.alpha = static_cast<int16_t>(w.alpha - 2);
        if (w.alpha <= 0) {
            w.state = 0;
            return;
        }
    }
    // Only kinds 0 and 1 animate, stepping through 4 frames once every 8 ages.
    if ((w.wreckKind == 0 || w.wreckKind == 1) && w.age % 8 == 0) {
        w.frame = static_cast<int16_t>((w.frame + 1) % kWreckFrames);
    }
    w.age = (w.age + 1) % kWreckAgeWrap;
}

}  // namespace

Wreck* spawnWreck(int32_t wreckKind, double x, double y) {
    for (Wreck& w : game.fx.wrecks) {
        if (w.state != 0) continue;
        w = Wreck{};
        w.wreckKind = wreckKind;
        w.x = x;
        w.y = y;
        w.alpha = 255;
        w.cullMargin = 16.0;
        w.state = 1;
        return &w;
    }
    return nullptr;
}

void updateWrecks() {
    for (Wreck& w : game.fx.wrecks) {
        if (w.state == 0) continue;
        stepWreck(w);
        drawWreck(w);
    }
}

void drawWreck(const Wreck& w) {
    // A wreck in state 1 has not been set up yet and is skipped.
    if (w.state < 2 || w.alpha <= 0) return;
    const int margin = static_cast<int>(w.cullMargin);
    if (isOffscreenX(w.x, margin) || isOffscreenY(w.y, margin)) return;
    const int32_t image = wreckImage(w.wreckKind, w.frame);
    // Alpha blending is used only once the wreck has begun to fade below 255.
    const int16_t blend = w.alpha < 255 ? kRecordBlendAlpha : kRecordBlendNormal;
    drawWorldSprite(image, w.x, w.y, 1.0, w.angle, blend, w.alpha, false);
}

void clearWrecks() {
    for (Wreck& w : game.fx.wrecks)
        w = Wreck{};
}
