// Wreckage left on the ground: scorched craters with twisted metal, embers and flames (the
// animated sizes flicker), the player's own wreck and wall rubble.
#include <cmath>

#include "common/fire.h"
#include "paint/noise.h"
#include "paint/style.h"
#include "registry.h"

namespace {

using namespace paint;

// The blackened ground under a wreck: soft-edged, streaked outward.
void scorch(Canvas& c, Vec2 m, float r, uint32_t seed) {
    // Each pixel gets a distance d equal to its radius fraction, pushed in or out by fbm noise and
    // by noise around the angle, which makes a ragged, streaked edge. The colour runs from
    // near-black at the centre toward brown at d of 1 or more, and the colour is scaled by
    // clamp01(k*1.6); e.g. d = 0.5 gives k = 0.57 and a factor of 0.91, while d = 1.0 gives k =
    // 0.095 and a factor of 0.15.
    fill(c, circle(m, r), [&](Vec2 p, float) {
        const Vec2 q = p - m;
        const float a = std::atan2(q.y, q.x);
        const float n = fbm(q.x * 4 / r, q.y * 4 / r, 4, seed);
        // Sampling value noise along the angle times 7 varies with direction only, so the edge
        // offset forms spokes radiating from the centre.
        const float rays = valueNoise(a * 7, 1.5f, seed + 1);
        const float d = length(q) / r + (n - 0.5f) * 0.5f - (rays - 0.5f) * 0.25f;
        const float k = clamp01(1.1f - d) * 0.95f;
        return mix(Color::hex(0x141210), Color::hex(0x3a3026), clamp01(d)) * clamp01(k * 1.6f);
    });
}

// Bent plates and spars of a destroyed machine.
void debris(Canvas& c, Vec2 m, float r, int pieces, Color metal, Rng& rng) {
    for (int i = 0; i < pieces; ++i) {
        // Taking the square root of a uniform draw spreads the pieces evenly over the area of a
        // disc of radius 0.6r instead of bunching them at the centre.
        const Vec2 p = m + polar(r * std::sqrt(rng.uniform()) * 0.6f, rng.range(0, 2 * kPi));
        const float size = r * rng.range(0.08f, 0.2f);
        std::vector<Vec2> pts;
        const int corners = 3 + rng.below(3);
        // Each corner's angle is its own step plus at most 0.6 of a step, so the angles always
        // increase around p and the star-shaped polygon cannot cross itself even though the corner
        // radii vary from 0.5 to 1 times size.
        for (int j = 0; j < corners; ++j)
            pts.push_back(p + polar(size * rng.range(0.5f, 1.0f),
                                    (j + rng.range(0, 0.6f)) * 2 * kPi / corners));
        const Shape plate = polygon(pts);
        // The random shade between 0.45 and 0.85 darkens each plate differently, and the edge
        // width never drops below one pixel on tiny plates.
        style::hullPlate(c, plate, metal.shaded(rng.range(0.45f, 0.85f)),
                         std::max(1.0f, size * 0.25f), 1.0f, false);
    }
}

void embers(Canvas& c, Vec2 m, float r, int frame, uint32_t seed) {
    // The generator is reseeded on every call, so ember positions and sizes are identical in all
    // frames; only the flicker depends on the frame.
    Rng rng(seed);
    for (int i = 0; i < 10; ++i) {
        const Vec2 p = m + polar(r * 0.55f * std::sqrt(rng.uniform()), rng.range(0, 2 * kPi));
        // The i*2.3 phase offset keeps the embers from pulsing together; flick stays in 0..1,
        // which gives radii of 0.7 to 1.2 times the base size and alpha from 0.1 to 1.0.
        const float flick = 0.5f + 0.5f * std::sin(frame * 1.9f + i * 2.3f);
        glow(c, p, r * rng.range(0.05f, 0.1f) * (0.7f + 0.5f * flick),
             Color::hex(0xff7020, 0.9f * flick + 0.1f));
    }
}

void flames(Canvas& c, Vec2 m, float r, int frame, uint32_t seed) {
    // Offsetting the seed by 5 gives the flames a stream separate from the embers, which
    // paintWreck seeds with seed + 2.
    Rng rng(seed + 5);
    for (int i = 0; i < 3; ++i) {
        const Vec2 p = m + polar(r * 0.3f * rng.uniform(), rng.range(0, 2 * kPi));
        // Flame height swings between 0.5 and 1.1 times its base size as the sine advances about a
        // quarter turn per frame.
        const float h = r * rng.range(0.18f, 0.3f) * (0.8f + 0.3f * std::sin(frame * 1.57f + i));
        // Each flame is a triangle rising upward from its base, and its tip leans right on odd
        // frames and left on even ones; the gradient fades from pale yellow at the base to
        // transparent red at the tip.
        fill(c,
             polygon({p + Vec2{-h * 0.35f, 0}, p + Vec2{h * 0.35f, 0},
                      p + Vec2{h * 0.1f * (frame % 2 ? 1 : -1), -h}}),
             linearGradient(p, p + Vec2{0, -h},
                            {{0.0f, Color::hex(0xffe080)},
                             {0.5f, Color::hex(0xff7a20)},
                             {1.0f, Color::hex(0xc02000, 0.0f)}}));
    }
}

void paintWreck(Sheet& s, bool burning, int pieces) {
    // Seeding from the sheet path makes every sheet different but repeatable from run to run.
    const uint32_t seed = uint32_t(seedFrom(s.path));
    s.eachCell([&](Canvas& c, int frame) {
        const Vec2 m{c.width() * 0.5f, c.height() * 0.5f};
        const float r = c.width() * 0.46f;
        scorch(c, m, r, seed);
        // Burning wrecks use the same debris in every frame so only the fire moves; static wrecks
        // reseed with frame*13, so each cell shows a different pile of debris, and frame 0 matches
        // in both cases.
        Rng rng(seed + (burning ? 0u : uint32_t(frame) * 13));
        debris(c, m, r, pieces, style::kEnemyGrey, rng);
        embers(c, m, r, frame, seed + 2);
        if (burning) {
            flames(c, m, r, frame, seed);
            // The smoke sits up and right of the centre, and its fourth argument advances by 0.25
            // per frame.
            common::smokePuff(c, m + Vec2{r * 0.15f, -r * 0.2f}, r * 0.35f, frame / 4.0f, 0.55f,
                              seed + 3);
        }
    });
}

void paintSmallWreck(Sheet& s) {
    // Small and medium wrecks burn with flames and smoke; large and huge ones are still, with more
    // debris and a different pile in each cell.
    paintWreck(s, true, 6);
}
void paintMediumWreck(Sheet& s) {
    paintWreck(s, true, 9);
}
void paintLargeWreck(Sheet& s) {
    paintWreck(s, false, 12);
}
void paintHugeWreck(Sheet& s) {
    paintWreck(s, false, 18);
}

// The player's fighter, broken: white-blue hull plates on a scorch mark.
void paintPlayerWreck(Sheet& s) {
    // Every cell of the player wreck is identical, because the frame is ignored, the generator is
    // reseeded per cell and the embers are fixed at frame 0.
    const uint32_t seed = uint32_t(seedFrom(s.path));
    s.eachCell([&](Canvas& c, int) {
        const Vec2 m{c.width() * 0.5f, c.height() * 0.5f};
        scorch(c, m, c.width() * 0.46f, seed);
        // One generator feeds both debris calls, so the trim pieces continue the stream after the
        // hull pieces; swapping the two calls would change both layouts.
        Rng rng(seed);
        debris(c, m, c.width() * 0.42f, 5, style::kPlayerHull, rng);
        debris(c, m, c.width() * 0.3f, 2, style::kPlayerTrim, rng);
        embers(c, m, c.width() * 0.4f, 0, seed);
    });
}

// Wall rubble: a heap of broken concrete blocks and dust.
void paintRubble(Sheet& s) {
    const uint32_t seed = uint32_t(seedFrom(s.path));
    s.eachCell([&](Canvas& c, int) {
        const Vec2 m{c.width() * 0.5f, c.height() * 0.5f};
        const float r = c.width() * 0.46f;
        // The dust disc is opaque wherever d ≤ 0.6 and fades out by d = 1; e.g. d = 0.8 gives an
        // alpha factor of 0.5.
        fill(c, circle(m, r), [&](Vec2 p, float) {
            const float n = fbm(p.x * 6 / r, p.y * 6 / r, 3, seed);
            const float d = length(p - m) / r + (n - 0.5f) * 0.5f;
            return Color::hex(0x6a6258) * clamp01((1 - d) * 2.5f);
        });
        Rng rng(seed);
        // The block count grows with size: a 64-pixel-wide cell gives r ≈ 29.4 and 11 blocks.
        for (int i = 0; i < int(r / 2.5f); ++i) {
            const Vec2 p = m + polar(r * 0.7f * std::sqrt(rng.uniform()), rng.range(0, 2 * kPi));
            const float size = r * rng.range(0.1f, 0.22f);
            // Each block is a rounded rectangle size*2 by size*1.4, turned by a random angle
            // around its own centre; angles up to pi are enough because a rectangle looks the same
            // after a half turn.
            const Shape block = transformed(
                box({p.x - size, p.y - size * 0.7f, p.x + size, p.y + size * 0.7f}, size * 0.15f),
                p, rng.range(0, kPi));
            style::hullPlate(c, block, Color::hex(0xa8a090).shaded(rng.range(0.7f, 1.05f)),
                             std::max(1.0f, size * 0.35f), 0.8f, false);
        }
    });
}

// zangai02 and zangai03 share a painter but still differ, because the seed comes from each path;
// the kabe* pattern gives every matching rubble file the same painter.
const datagen::PainterRegistration registrations[] = {
    datagen::PainterRegistration{
        {"data/zangai/zangai00.png", Storage::turned, Output::cutout, &paintSmallWreck}},
    datagen::PainterRegistration{
        {"data/zangai/zangai01.png", Storage::turned, Output::cutout, &paintMediumWreck}},
    datagen::PainterRegistration{
        {"data/zangai/zangai02.png", Storage::turned, Output::cutout, &paintLargeWreck}},
    datagen::PainterRegistration{
        {"data/zangai/zangai03.png", Storage::turned, Output::cutout, &paintLargeWreck}},
    datagen::PainterRegistration{
        {"data/zangai/zangai04.png", Storage::turned, Output::cutout, &paintHugeWreck}},
    datagen::PainterRegistration{
        {"data/jiki/zangai.png", Storage::turned, Output::cutout, &paintPlayerWreck}},
    datagen::PainterRegistration{
        {"data/zangai/kabe*.png", Storage::turned, Output::cutout, &paintRubble}},
};

}  // namespace
