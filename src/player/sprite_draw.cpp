/*
 * Sets the platform blend and strength, draws the image rotated and scaled about its screen point,
 * then restores opaque blending so later draws are unaffected.
 */
#include "player/sprite_draw.h"

#include "platform/platform.h"
#include "world/math/angles.h"
#include "world/math/visibility.h"

void drawWorldSprite(int handle, double x, double y, double scalePercent, int16_t angle, int blend,
                     int strength, bool mirror) {
    setBlendMode(blend, strength);
    drawImageRotated(toScreenX(x), toScreenY(y), scalePercent / 100.0, angleToRadians(angle),
                     handle, 1, mirror ? 1 : 0);
    setBlendMode(kBlendOpaque, 0);
}
