/*
 * Implements the shared style helpers. The ramps are built once in function-local statics and
 * handed out by reference, and each drawing helper layers its fills in a fixed order.
 */
#include "paint/style.h"

namespace paint::style {

const Ramp& fireRamp() {
    static const Ramp ramp{
        {0.0f, Color::hex(0xffffff)},         {0.18f, Color::hex(0xfff2a0)},
        {0.4f, Color::hex(0xffa028)},         {0.65f, Color::hex(0xe0400c)},
        {0.85f, Color::hex(0x7a1606, 0.85f)}, {1.0f, Color::hex(0x301008, 0.0f)}};
    return ramp;
}

const Ramp& smokeRamp() {
    static const Ramp ramp{{0.0f, Color::hex(0x6a625c, 0.95f)},
                           {0.6f, Color::hex(0x3e3a38, 0.75f)},
                           {1.0f, Color::hex(0x202020, 0.0f)}};
    return ramp;
}

void hullPlate(Canvas& c, const Shape& s, Color base, float bevel, float outlineWidth,
               bool panelLine) {
    // The outline goes first, so the bevelled body covers its inner half pixel. The panel line
    // goes last, half a pixel deeper than the bevel band, on the flat top.
    if (outlineWidth > 0) outline(c, s, outlineWidth, kOutline);
    fill(c, s, bevelled(s, base, bevel));
    if (panelLine) innerLine(c, s, bevel + 0.5f, 0.8f, kPanelLine);
}

void energyBall(Canvas& c, Vec2 centre, float radius, Color color) {
    // The dark disc is 1.2 px larger and is drawn first, so the ball covers all of it except a
    // thin rim.
    fill(c, circle(centre, radius + 1.2f), kOutline.withAlpha(0.8f));
    fill(c, circle(centre, radius),
         radialGradient(centre, radius,
                        {{0.0f, Color::hex(0xffffff)},
                         {0.45f, mix(Color::hex(0xffffff), color, 0.5f)},
                         {0.8f, color},
                         {1.0f, color.shaded(0.7f)}}));
}

void hotLight(Canvas& c, Vec2 centre, float radius, Color color) {
    glow(c, centre, radius, color, 2.2f);
    // A smaller, sharper white glow added on top makes the centre white-hot.
    glow(c, centre, radius * 0.35f, Color::hex(0xffffff), 1.5f);
}

}  // namespace paint::style
