// Drawing the missiles: the kind's sheet image centred and turned, darkened by its brightness,
// and a white flash added on top after a hit it survived.
#include "platform/platform.h"
#include "shell/game_globals.h"
#include "world/draw/world_draw.h"
#include "world/math/stepping.h"
#include "world/math/visibility.h"
#include "world/missiles/missile_steps.h"
#include "world/missiles/missiles.h"

namespace {

constexpr int16_t kFlashFade = 16;
constexpr int kSheetFrames = 8;
constexpr double kFullSize = 1.0;  // the sprite scale is a factor, not a percentage

int32_t missileImage(const Missile& m) {
    if (m.missileKind < 0 || m.missileKind > 1 || m.frame < 0 || m.frame >= kSheetFrames) return -1;
    return game.images.missileSheets[m.missileKind][m.frame];
}

bool isVisible(const Missile& m) {
    return m.frame >= 0 && !isOffscreen(m.x, m.y, static_cast<int>(m.hitMargin), -1);
}

void drawMissileImage(const Missile& m) {
    const int32_t image = missileImage(m);
    setDrawBrightness(m.brightness, m.brightness, m.brightness);
    drawWorldSprite(image, m.x, m.y, kFullSize, m.drawAngle, kRecordBlendNormal, 255, false);
    setDrawBrightness(255, 255, 255);
    if (m.hitFlash >= 1) {
        drawWorldSprite(image, m.x, m.y, kFullSize, m.drawAngle, kRecordBlendAdditive, m.hitFlash,
                        false);
    }
}

}  // namespace

void drawMissileStep(Missile& m) {
    if (m.state < kMissileFlying) return;
    m.hitFlash = approachShort(kFlashFade, m.hitFlash, 0);
    m.onScreen = 0;
    if (!isVisible(m)) return;
    m.onScreen = 1;
    drawMissileImage(m);
}

void drawMissiles() {
    for (const Missile& m : missiles) {
        if (m.state >= kMissileFlying && isVisible(m)) drawMissileImage(m);
    }
}
