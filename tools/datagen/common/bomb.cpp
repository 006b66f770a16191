// The bomb: the blast stages, and the bomb icon of the HUD.
#include <cmath>

#include "paint/noise.h"
#include "paint/style.h"
#include "registry.h"

namespace {

using namespace paint;

// Radius of the blast's hit circle by stage; the picture matches it.
float stageRadius(int stage) {
    // Stages 0 to 3 take their radius from the table and any later stage takes 224. paintBlast
    // passes its cell index as the stage, so every cell from 4 on, including the fading cells 10
    // and 11, is painted at radius 224.
    constexpr float radii[] = {40, 90, 140, 192};
    return stage < 4 ? radii[stage] : 224;
}

// A napalm-plasma sphere: white-hot centre, churning fire, a bright shock rim. The pulsing
// middle stages differ in their turbulence; the last two fade.
void paintBlast(Sheet& s) {
    // The noise seed comes from the sheet's path, so all cells of the blast share one seed and
    // differ only through the i terms below.
    const uint32_t seed = uint32_t(seedFrom(s.path));
    s.eachCell([&](Canvas& c, int i) {
        const Vec2 m{c.width() * 0.5f, c.height() * 0.5f};
        const float r = stageRadius(i);
        // Cells 0 to 9 paint at full strength, cell 10 at 0.6 and every later cell at 0.3. The
        // same factor dims both the sphere and the white glow.
        const float fade = i >= 10 ? (i == 10 ? 0.6f : 0.3f) : 1.0f;
        // The fill reaches 1.12 times the hit radius so that the smoothstep falloff, which runs
        // out at 1.1, and the tail of the rim are not clipped.
        fill(c, circle(m, r * 1.12f), [&](Vec2 p, float) {
            const Vec2 q = p - m;
            const float d = length(q) / r;
            const float a = std::atan2(q.y, q.x);
            const float n = fbm(q.x * 0.018f + i * 0.37f, q.y * 0.018f - i * 0.21f, 4, seed);
            const float swirl = valueNoise(a * 5 + d * 3, float(i), seed + 9);
            const float streak = valueNoise(a * 9, 0.5f + i * 0.3f, seed + 4);
            // At the centre d is 0, so heat starts near 1.3 and the two noise terms move it by at
            // most 0.4 and 0.175, which keeps it clamped at 1. On the hit circle the base value is
            // 0.45.
            const float heat =
                clamp01(1.3f - d * 0.85f + (n - 0.5f) * 0.8f + (streak - 0.5f) * 0.35f);
            // A Gaussian band peaking at d = 1 with width 0.06. At d = 1.06 it has fallen to about
            // 0.37 of its peak, and swirl scales the peak between 0.6 and 1.2.
            const float rim = std::exp(-std::pow((d - 1.0f) / 0.06f, 2.0f)) * (0.6f + 0.6f * swirl);
            // The ramp is read at 1 - heat, so the hottest points take its first colour.
            Color col = style::fireRamp().at(1 - heat) * smoothstep(1.1f, 0.9f, d);
            col = add(Color::hex(0xfff0c0) * rim, col);
            return col * fade;
        });
        glow(c, m, r * 0.7f, Color::hex(0xffffff, 0.5f * fade), 2.5f);
    });
}

void paintBombIcon(Sheet& s) {
    s.eachCell([&](Canvas& c, int) {
        // The icon is painted at four times the cell size and reduced by 4 at the end to get
        // smooth edges.
        Canvas hi(c.width() * 4, c.height() * 4);
        // The centre sits slightly below the middle to leave room for the fins above it.
        const Vec2 m{hi.width() * 0.5f, hi.height() * 0.55f};
        const float r = hi.width() * 0.3f;
        const Shape fins =
            polygon({m + Vec2{-r * 0.9f, -r * 1.6f}, m + Vec2{r * 0.9f, -r * 1.6f},
                     m + Vec2{r * 0.35f, -r * 0.5f}, m + Vec2{-r * 0.35f, -r * 0.5f}});
        // The fins span from 1.6r to 0.5r above the centre and are drawn before the shell, so the
        // shell covers their inner end.
        style::hullPlate(hi, fins, style::kGunmetal, 3, 3, false);
        const Shape shell = circle(m, r);
        outline(hi, shell, 3, style::kOutline);
        fill(hi, shell, domed(m, r, r, Color::hex(0xff7a20), 0.8f));
        fill(hi, ring(m, r * 0.62f, r * 0.14f), Color::hex(0xffe060));
        c = downsampled(hi, 4);
    });
}

// Each entry pairs a data path with its storage, output mode and painter.
const datagen::PainterRegistration registrations[] = {
    datagen::PainterRegistration{
        {"data/weapon/bomb.png", Storage::turned, Output::cutout, &paintBlast}},
    datagen::PainterRegistration{
        {"data/jiki/zanbomb.bmp", Storage::turned, Output::cutout, &paintBombIcon}},
};

}  // namespace
