// Items (power-ups, bomb, medals, weapon recovery) and the score pop-ups.
#include <cmath>
#include <string>

#include "paint/noise.h"
#include "paint/style.h"
#include "paint/text.h"
#include "registry.h"

namespace {

using namespace paint;

// Everything in this file is painted at three times the size and then downsampled. Layout numbers
// are written on a grid centred at 32,32 and multiplied by k.
constexpr int kSuper = 3;

// A power capsule: a steel ring holding a glowing glass core, lettered; the four frames turn
// the ring's lights and sweep a glint across the glass.
void capsuleItem(Canvas& c, int frame, Color core, const char* letter, Color accent,
                 bool tricolour = false) {
    // Working canvas at the supersampled size. It is reduced back into c at the end.
    Canvas hi(c.width() * kSuper, c.height() * kSuper);
    const float k = kSuper;
    const Vec2 m{32 * k, 32 * k};
    // The glow is painted first so the ring and glass cover it.
    glow(hi, m, 30 * k, core.withAlpha(0.55f), 2.0f);
    const Shape frameRing = subtract(circle(m, 22 * k), circle(m, 16 * k));
    style::hullPlate(hi, frameRing, Color::hex(0xb8c2d0), 2.5f * k, 1.3f * k, false);
    for (int j = 0; j < 4; ++j) {
        // Lights are a quarter turn apart, and each frame moves them a quarter of that. After four
        // frames the pattern lines up with frame 0 again, one light along. The light at j = 0 is
        // drawn white as the lead.
        const float a = (j + frame * 0.25f) * kPi * 0.5f;
        const bool lead = j == 0;
        fill(hi, circle(m + polar(19 * k, a), 2.2f * k), lead ? Color::hex(0xffffff) : accent);
    }
    const Shape glass = circle(m, 16 * k);
    // The domed glass covers the ring's inner hole.
    fill(hi, glass, domed(m, 16 * k, 16 * k, core, 0.9f));
    if (tricolour) {
        const Color colours[] = {style::kWeaponRed, style::kWeaponGreen, style::kWeaponBlue};
        for (int j = 0; j < 3; ++j) {
            // Each triangle spans 120°, and its far edge is 40 * cos 60° = 20 units out, beyond
            // the 16-unit glass, so after clipping it fills a full sector. The sectors turn by 30°
            // per frame.
            const float a = j * 2 * kPi / 3 + frame * kPi / 6;
            fill(hi,
                 intersect(glass,
                           polygon({m, m + polar(40 * k, a), m + polar(40 * k, a + 2 * kPi / 3)})),
                 colours[j].withAlpha(0.5f));
        }
    }
    // Glint sweeping across the glass from frame to frame.
    const float sweep = -14 + frame * 9.0f;
    // The sweep offsets for frames 0 to 3 are -14, -5, 4 and 13. Each gives a 4-unit-wide band,
    // transformed about the centre and clipped to the glass, drawn at 35% white.
    fill(hi,
         intersect(glass,
                   transformed(box({m.x + sweep * k - 2 * k, 0, m.x + sweep * k + 2 * k, 64 * k}),
                               m, 0.6f)),
         Color::hex(0xffffff, 0.35f));
    // The letter mask is rendered at normal size, then drawn enlarged by kSuper into big so it
    // matches the working resolution.
    Canvas text = textMask(letter, 30, Face::sansBold);
    Canvas big(text.width() * kSuper, text.height() * kSuper);
    drawCanvasTransformed(big, text, big.width() * 0.5f, big.height() * 0.5f, float(kSuper), 0);
    const Canvas edge = dilated(big, 2.5f * k);
    // r is half of what dilation added to the width, so offsetting by r lines the outline up with
    // the letter.
    const int r = (edge.width() - big.width()) / 2;
    const int x = int(m.x - big.width() * 0.5f), y = int(m.y - big.height() * 0.5f);
    fillMask(hi, edge, x - r, y - r, solid(style::kOutline.withAlpha(0.85f)));
    fillMask(hi, big, x, y, solid(Color::hex(0xffffff)));
    // Averages back down to the cell size. This is what smooths the edges.
    c = downsampled(hi, kSuper);
}

void paintPowerUp(Sheet& s, Color core, const char* letter) {
    // The ring lights use a brightened version of the core colour.
    s.eachCell([&](Canvas& c, int f) { capsuleItem(c, f, core, letter, core.shaded(1.3f)); });
}
// Items 0 to 2 are "L" capsules and items 3 to 5 are "R" capsules, each set in red, green and
// blue.
void paintItem0(Sheet& s) {
    paintPowerUp(s, style::kWeaponRed, "L");
}
void paintItem1(Sheet& s) {
    paintPowerUp(s, style::kWeaponGreen, "L");
}
void paintItem2(Sheet& s) {
    paintPowerUp(s, style::kWeaponBlue, "L");
}
void paintItem3(Sheet& s) {
    paintPowerUp(s, style::kWeaponRed, "R");
}
void paintItem4(Sheet& s) {
    paintPowerUp(s, style::kWeaponGreen, "R");
}
void paintItem5(Sheet& s) {
    paintPowerUp(s, style::kWeaponBlue, "R");
}
void paintBombItem(Sheet& s) {
    paintPowerUp(s, Color::hex(0xff8a1a), "B");
}

// Weapon recovery: the glass split in the three weapon colours.
void paintRecoverItem(Sheet& s) {
    // White glass and white lights. The tricolour sectors supply the colour.
    s.eachCell([&](Canvas& c, int f) {
        capsuleItem(c, f, Color::hex(0xf0f0f0), "W", Color::hex(0xffffff), true);
    });
}

// Bonus medals: gold coins with a star, the large one with a ruby and a laurel rim; the
// frames spin the coin (narrowing it) for a glittering turn.
void paintMedal(Sheet& s, float radius, bool large) {
    s.eachCell([&](Canvas& c, int f) {
        Canvas hi(c.width() * kSuper, c.height() * kSuper);
        const float k = kSuper;
        const Vec2 m{32 * k, 32 * k};
        // Narrows the coin's width over the frames: f = 0 gives 1, f = 1 and f = 3 give ≈ 0.75, f
        // = 2 gives 0.65.
        const float squeeze = 1.0f - 0.35f * std::abs(std::sin(f * kPi / 4));
        const float rx = radius * k * squeeze, ry = radius * k;
        // The glow reaches 10 units past the coin's edge.
        glow(hi, m, (radius + 10) * k, style::kGold.withAlpha(0.45f));
        const Shape coin = ellipse(m, rx, ry);
        outline(hi, coin, 1.3f * k, Color::hex(0x3a2400));
        fill(hi, coin, bevelled(coin, style::kGold, 3.5f * k, 0.8f));
        // A dark ring 4.5 units inside the rim sets off the bevelled border.
        innerLine(hi, coin, 4.5f * k, 1.0f * k, Color::hex(0x7a4a00, 0.8f));
        std::vector<Vec2> star;
        // Ten points 36° apart, starting at the top and alternating outer and inner radius. The
        // small medal gives 9 and about 3.8 units. Only the x offsets are squeezed, so the star
        // narrows along with the coin.
        for (int j = 0; j < 10; ++j) {
            const float a = -kPi / 2 + j * kPi / 5;
            const float rr = (j % 2 ? 0.42f : 1.0f) * (radius - 6) * k;
            star.push_back(m + Vec2{std::cos(a) * rr * squeeze, std::sin(a) * rr});
        }
        const Shape starShape = polygon(star);
        fill(hi, starShape, bevelled(starShape, Color::hex(0xfff0a0), 2.0f * k, 0.9f));
        if (large) {
            // The ruby is squeezed with the coin so it stays flat on the turning face.
            const Shape gem = ellipse(m, 4.5f * k * squeeze, 4.5f * k);
            fill(hi, gem, domed(m, 4.5f * k * squeeze, 4.5f * k, Color::hex(0xff2040), 1.0f));
        }
        // The glint appears only on the face-on frame.
        if (f == 0)
            style::hotLight(hi, m + Vec2{-rx * 0.5f, -ry * 0.55f}, 8 * k, Color::hex(0xffffff));
        c = downsampled(hi, kSuper);
    });
}
void paintSmallMedal(Sheet& s) {
    paintMedal(s, 15, false);
}
void paintLargeMedal(Sheet& s) {
    paintMedal(s, 23, true);
}

// Pop-up captions: outlined text, the second frame lit brighter (they blink).
void paintCaption(Sheet& s, const char* text) {
    s.eachCell([&](Canvas& c, int f) {
        // Frame 0 uses the warm ramp and every other frame uses the cool one.
        const Ramp warm{{0.0f, Color::hex(0xffffff)},
                        {0.5f, Color::hex(0xffe060)},
                        {1.0f, Color::hex(0xff8a20)}};
        const Ramp cool{{0.0f, Color::hex(0xffffff)},
                        {0.5f, Color::hex(0xc8f0ff)},
                        {1.0f, Color::hex(0x60b0ff)}};
        // Centred in the cell at size 14, with an outline 1.3 wide.
        labelText(c, text, 14, c.width() * 0.5f, c.height() * 0.5f, f ? cool : warm,
                  style::kOutline, 1.3f);
    });
}
void paintLevel1(Sheet& s) {
    paintCaption(s, "LEVEL 1");
}
void paintLevel2(Sheet& s) {
    paintCaption(s, "LEVEL 2");
}
void paintLevel3(Sheet& s) {
    paintCaption(s, "LEVEL 3");
}
void paintLevel4(Sheet& s) {
    paintCaption(s, "LEVEL 4");
}
void paintLevel5(Sheet& s) {
    paintCaption(s, "MAX LV 5");
}
void paintPts5000(Sheet& s) {
    paintCaption(s, "5000 PTS");
}
void paintPts100(Sheet& s) {
    paintCaption(s, "100 PTS");
}

// One entry per output file, built at static initialisation. Each pairs a path with its painter,
// turned storage and cutout output.
const datagen::PainterRegistration registrations[] = {
    datagen::PainterRegistration{
        {"data/item/item0.bmp", Storage::turned, Output::cutout, &paintItem0}},
    datagen::PainterRegistration{
        {"data/item/item1.bmp", Storage::turned, Output::cutout, &paintItem1}},
    datagen::PainterRegistration{
        {"data/item/item2.bmp", Storage::turned, Output::cutout, &paintItem2}},
    datagen::PainterRegistration{
        {"data/item/item3.bmp", Storage::turned, Output::cutout, &paintItem3}},
    datagen::PainterRegistration{
        {"data/item/item4.bmp", Storage::turned, Output::cutout, &paintItem4}},
    datagen::PainterRegistration{
        {"data/item/item5.bmp", Storage::turned, Output::cutout, &paintItem5}},
    datagen::PainterRegistration{
        {"data/item/item_bomb.bmp", Storage::turned, Output::cutout, &paintBombItem}},
    datagen::PainterRegistration{
        {"data/item/item_recover.bmp", Storage::turned, Output::cutout, &paintRecoverItem}},
    datagen::PainterRegistration{
        {"data/item/item_bonus_s.bmp", Storage::turned, Output::cutout, &paintSmallMedal}},
    datagen::PainterRegistration{
        {"data/item/item_bonus_l.bmp", Storage::turned, Output::cutout, &paintLargeMedal}},
    datagen::PainterRegistration{
        {"data/info/level1.bmp", Storage::turned, Output::cutout, &paintLevel1}},
    datagen::PainterRegistration{
        {"data/info/level2.bmp", Storage::turned, Output::cutout, &paintLevel2}},
    datagen::PainterRegistration{
        {"data/info/level3.bmp", Storage::turned, Output::cutout, &paintLevel3}},
    datagen::PainterRegistration{
        {"data/info/level4.bmp", Storage::turned, Output::cutout, &paintLevel4}},
    datagen::PainterRegistration{
        {"data/info/level5.bmp", Storage::turned, Output::cutout, &paintLevel5}},
    datagen::PainterRegistration{
        {"data/info/pts5000.bmp", Storage::turned, Output::cutout, &paintPts5000}},
    datagen::PainterRegistration{
        {"data/info/pts100.bmp", Storage::turned, Output::cutout, &paintPts100}},
};

}  // namespace
