/*
 * Paints the light effects used on enemy sheets: bullets through their flash, flight and burst
 * frames, exhaust flames, streaks, smoke trails, beams, flares, aim lines, blasts and glow orbs.
 * Each painter reads the cell's size, scale k, frame and seed, and fills shapes straight into
 * cell.canvas, many of them with Blend::add so overlapping light brightens. Most colours come from
 * a normalised distance to a centre or centre line, raised to different powers so a wide halo, a
 * narrower hot band and a small white core stack. Animation comes from the frame number through
 * sines or the cell phase, and randomness from paint::Rng seeded by the cell or file seed.
 */
#include "enemies/energy.h"

#include <algorithm>
#include <cmath>

namespace enemies {

using paint::Blend;
using paint::circle;
using paint::ellipse;
using paint::fill;
using paint::glow;

namespace {

const Color kWhite = Color::hex(0xffffff);

// Additive soft ellipse with a white core: the basic "light" stamp.
void lightBlob(Cell& cell, Vec2 c, float rx, float ry, Color hot, Color halo, float coreFrac) {
    fill(
        cell.canvas, ellipse(c, rx, ry),
        [=](Vec2 p, float) {
            // dx and dy normalise the pixel to the ellipse, so r is 0 at the centre and 1 on the
            // rim, and t falls linearly to 0 at the rim.
            const float dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float t = std::max(0.0f, 1.0f - r);
            // The halo falls off as t squared but the hot colour only as t^1.2, so the hot colour
            // reaches further out before fading.
            Color col = halo * (t * t * 0.9f);
            col = col + hot * (std::pow(t, 1.2f) * 0.9f);
            // White is added only inside r < coreFrac, fading linearly to nothing at coreFrac; a
            // coreFrac of 0 never passes the test, so it turns the core off.
            if (r < coreFrac) col = col + kWhite * (1.0f - r / coreFrac);
            return col;
        },
        Blend::add);
}

}  // namespace

void paintBullet(Cell& cell, const BulletPlan& s) {
    // Bullets are drawn with plain transparency and most files keep no alpha, so the body is
    // an opaque energy ball (dark rim, saturated body, white core); the soft halo around it
    // survives only in the files that keep alpha.
    const float W = cell.w(), H = cell.h(), cx = W * 0.5f, cy = H * 0.5f, k = cell.k;
    const float R = std::min(W, H) * 0.5f;
    // f is the animation step: on a 12-cell sheet it is the frame itself (0..3 flash, 4..7 flight,
    // 8..11 burst); any other sheet shows flight only, e.g. frame 2 gives f = 4 + 2 = 6.
    const int f = cell.frames == 12 ? cell.frame : 4 + cell.frame % 4;
    const Color rimColor = s.halo.shaded(0.35f);
    // The flight body is a dim additive halo up to 1.6 times the radii, capped at half the cell,
    // then an opaque radial ramp from white through hot and halo to the darkened rim, and an
    // optional hot ring at 0.7 ry.
    auto ball = [&](float rx, float ry) {
        lightBlob(cell, {cx, cy}, std::min(W * 0.5f, rx * 1.6f), std::min(H * 0.5f, ry * 1.6f),
                  s.halo * 0.45f, s.halo * 0.3f, 0.0f);
        const paint::Ramp ramp{
            {0.0f, kWhite}, {0.3f, kWhite}, {0.55f, s.hot}, {0.86f, s.halo}, {1.0f, rimColor}};
        fill(cell.canvas, ellipse({cx, cy}, rx, ry), [=](Vec2 p, float) {
            const float dx = (p.x - cx) / rx, dy = (p.y - cy) / ry;
            return ramp.at(std::sqrt(dx * dx + dy * dy));
        });
        if (s.ringed) fill(cell.canvas, paint::ring({cx, cy}, ry * 0.7f, k * 1.2f), s.hot);
    };
    if (f < 4) {  // muzzle flash: a four-pointed star that opens
        // t steps 0.25, 0.5, 0.75, 1 over frames 0..3; the arms reach 0.95 R at full size, and the
        // waist b keeps at least k so frame 0 is not too thin to see.
        const float t = (f + 1) / 4.0f;
        const float a = R * 0.95f * t, b = R * 0.22f * t + k;
        const Shape star =
            paint::unite(paint::polygon({{cx - a, cy}, {cx, cy - b}, {cx + a, cy}, {cx, cy + b}}),
                         paint::polygon({{cx, cy - a}, {cx + b, cy}, {cx, cy + a}, {cx - b, cy}}));
        // The grown copy is filled first in the rim colour so it shows as a border once the star,
        // the 0.6-scale hot star and the white centre are drawn over it.
        fill(cell.canvas, paint::grown(star, k * 0.8f), rimColor);
        fill(cell.canvas, star, s.halo);
        fill(cell.canvas, paint::grown(paint::scaled(star, {cx, cy}, 0.6f, 0.6f), 0), s.hot);
        fill(cell.canvas, circle({cx, cy}, R * 0.16f * t + k), kWhite);
        return;
    }
    if (f < 8) {  // flight: the ball breathes
        // The sine steps through 0, 1, 0, -1, so pulse is 0.9, 1.0, 0.9, 0.8 for f = 4..7.
        const float pulse = 0.9f + 0.1f * std::sin((f - 4) * paint::kPi * 0.5f);
        // Only ry is divided by stretch, so the length along +x stays put and the ball thins
        // across it; stretch 2 halves its height.
        const float rx = R * 0.6f * pulse, ry = R * 0.6f * pulse / s.stretch;
        ball(rx, ry);
        return;
    }
    // End: the ball bursts into a widening ring of sparks.
    const float t = (f - 7) / 4.0f;
    // For f = 8..11, t is 0.25..1, so the ring radius grows from 0.45 R to 0.9 R while its width
    // shrinks from 2.7k to 1.2k.
    const float ringR = R * (0.3f + 0.6f * t), width = k * (3.2f - 2.0f * t);
    fill(cell.canvas, paint::ring({cx, cy}, ringR, width + 1.6f * k), rimColor);
    fill(cell.canvas, paint::ring({cx, cy}, ringR, width), s.hot);
    // The white core shrinks with 1 - t and is drawn only while t < 0.75, that is for f = 8 and 9.
    if (t < 0.75f) fill(cell.canvas, circle({cx, cy}, R * 0.35f * (1 - t)), kWhite);
}

void paintFlame(Cell& cell, Color hot, Color halo, float minLength) {
    const float W = cell.w(), H = cell.h(), cx = W * 0.5f, cy = H * 0.5f;
    // grow rises linearly from minLength with cell.phase(); with the default 0.12 and a phase of
    // 0.5 it is 0.56.
    const float grow = minLength + (1.0f - minLength) * cell.phase();
    const float len = (W * 0.5f - cell.k) * grow;
    const float flick = 0.9f + 0.1f * std::sin(cell.frame * 2.3f);
    const float th = H * 0.42f * (0.6f + 0.4f * grow) * flick;
    // The ellipse is centred half a length ahead of cx and padded by 0.3 th, so it runs from 0.3
    // th behind the centre to just past cx + len.
    fill(
        cell.canvas, ellipse({cx + len * 0.5f, cy}, len * 0.5f + th * 0.3f, th),
        [=](Vec2 p, float) {
            // u is 0 at the rear edge and 1 at cx + len; v is measured against a half-width that
            // tapers to 0.2 th at the tip, and the 0.01 keeps the divisor above zero.
            const float u = std::clamp((p.x - cx + th * 0.3f) / (len + th * 0.3f), 0.0f, 1.0f);
            const float v = std::abs(p.y - cy) / (th * (1.0f - 0.8f * u) + 0.01f);
            const float body = std::max(0.0f, 1.0f - v) * (1.0f - u);
            Color col = halo * (body * 0.9f) + hot * (std::pow(body, 2.0f) * 1.2f);
            // White is added only near the base, for u < 0.35 and v < 0.4, strongest at the rear
            // on the axis.
            if (u < 0.35f && v < 0.4f) col = col + kWhite * ((0.35f - u) * 2.2f * (0.4f - v));
            return col;
        },
        Blend::add);
}

void paintStreak(Cell& cell, Color hot, Color halo, bool electric) {
    const float W = cell.w(), H = cell.h(), cy = H * 0.5f, k = cell.k;
    paint::Rng rng(cell.seed);
    fill(
        cell.canvas, paint::box({0, 0, W, H}),
        [&](Vec2 p, float) {
            const float u = p.x / W;  // 0 at the tail end, 1 at the bullet
            // The electric wiggle is a sine along x whose phase moves 1.7 rad per frame; it is
            // scaled by 1 - u below, so the tail waves while the bullet end stays on the axis.
            const float wiggle =
                electric ? std::sin(p.x * 0.35f / k + cell.frame * 1.7f) * H * 0.12f : 0;
            const float half = H * 0.45f * (0.2f + 0.8f * u);
            const float v = std::abs(p.y - cy - wiggle * (1 - u)) / half;
            // The factor u^1.4 fades the trail toward the left, and the t^2.5 and t^6 terms keep
            // the hot and white bands near the middle.
            const float t = std::max(0.0f, 1.0f - v) * std::pow(u, 1.4f);
            return halo * (t * 0.8f) + hot * (std::pow(t, 2.5f)) +
                   kWhite * (std::pow(t, 6.0f) * 0.8f);
        },
        Blend::add);
    // Five sparks are placed from cell.seed in the right 70% of the cell, within 0.3 H of the
    // axis, so the same seed gives the same sparks.
    if (electric)
        for (int i = 0; i < 5; ++i)
            glow(cell.canvas, {rng.range(0.3f, 1.0f) * W, cy + rng.range(-0.3f, 0.3f) * H},
                 H * 0.2f, hot, 2);
}

void paintSmokeTrail(Cell& cell) {
    const float W = cell.w(), H = cell.h(), cy = H * 0.5f;
    paint::Rng rng(cell.seed);
    for (int i = 0; i < 7; ++i) {
        const float u = (i + 0.5f) / 7.0f;
        // Puffs sit at the centres of seven equal slices; before the 0.8..1.1 random factor the
        // leftmost (u = 1/14) has radius about 0.44 H and the rightmost about 0.2 H.
        const float r = H * (0.18f + 0.28f * (1 - u)) * rng.range(0.8f, 1.1f);
        const Vec2 c{u * W, cy + rng.range(-0.1f, 0.1f) * H};
        fill(cell.canvas, circle(c, r), [=](Vec2 p, float) {
            const float t = 1 - std::min(1.0f, paint::length(p - c) / r);
            // Opacity is full over the inner part of each puff (t * 1.6 reaches 1 at t = 0.625)
            // and rises with u from 0.25 toward 0.8 at the bullet end.
            return Color::rgb(0.75f, 0.74f, 0.72f, std::min(1.0f, t * 1.6f) * (0.25f + 0.55f * u));
        });
    }
}

void paintBeamBand(Cell& cell, Color hot, Color halo) {
    const float W = cell.w(), H = cell.h(), cy = H * 0.5f;
    const float flick = 0.85f + 0.15f * std::sin(cell.frame * 1.9f);
    fill(
        cell.canvas, paint::box({0, 0, W, H}),
        [=](Vec2 p, float) {
            const float v = std::abs(p.y - cy) / (H * 0.5f * flick);
            const float t = std::max(0.0f, 1.0f - v);
            // flick moves the band's half-height between 0.7 and 1.0 of H/2 per frame, and ripple
            // dims it by up to 20% in waves along x that shift with the frame.
            const float ripple = 0.9f + 0.1f * std::sin(p.x * 0.08f + cell.frame);
            return (halo * (t * 0.8f) + hot * std::pow(t, 2.5f) + kWhite * std::pow(t, 7.0f)) *
                   ripple;
        },
        Blend::add);
}

void paintFlare(Cell& cell, Color hot, Color halo, int spikes) {
    const float W = cell.w(), H = cell.h(), cx = W * 0.5f, cy = H * 0.5f;
    const float pulse = 0.8f + 0.2f * std::sin(cell.frame * 1.8f + 0.5f);
    const float rx = W * 0.48f * pulse, ry = H * 0.48f * pulse;
    lightBlob(cell, {cx, cy}, rx, ry, hot, halo, 0.3f);
    for (int i = 0; i < spikes; ++i) {
        // Spikes are spread evenly around the circle, turn 0.4 rad per frame and reach 0.95 of the
        // pulsing radii; with spikes 0 the loop is skipped and only the blob is drawn.
        const float a = i * 2 * paint::kPi / spikes + cell.frame * 0.4f;
        const Vec2 d{std::cos(a) * rx * 0.95f, std::sin(a) * ry * 0.95f};
        fill(cell.canvas, paint::capsule({cx, cy}, {cx + d.x, cy + d.y}, cell.k * 0.8f), hot * 0.6f,
             Blend::add);
    }
}

void paintAimLine(Cell& cell, Color color, bool locked) {
    const float W = cell.w(), H = cell.h(), cy = H * 0.5f, k = cell.k;
    const float dash = 24 * k;
    fill(
        cell.canvas, paint::box({0, cy - H * 0.5f, W, cy + H * 0.5f}),
        [=](Vec2 p, float) {
            const float v = std::abs(p.y - cy) / (H * 0.5f);
            const float t = std::max(0.0f, 1.0f - v);
            // Dashes repeat every 24k: the first 14.4k of each period is strong and the last 9.6k
            // only a faint t^6 line, while a locked line is solid and gets a thin white centre.
            const bool on = locked || std::fmod(p.x, dash) < dash * 0.6f;
            const float a = on ? std::pow(t, 3.0f) : std::pow(t, 6.0f) * 0.3f;
            return color * a + kWhite * (locked ? std::pow(t, 10.0f) * 0.8f : 0.0f);
        },
        Blend::add);
}

void paintBlast(Cell& cell, Color hot, Color smoke) {
    const float W = cell.w(), H = cell.h(), cx = W * 0.5f, cy = H * 0.5f;
    const float R = std::min(W, H) * 0.48f;
    // t samples each frame's midpoint, e.g. frame 0 of 8 gives 0.0625, so it never reaches 0 or 1.
    const float t = (cell.frame + 0.5f) / float(cell.frames);
    // Draws come in a fixed order, three per smoke puff then three per fire lobe, so a seed shared
    // by all of a sheet's frames keeps each puff's direction while t grows it; reordering the
    // draws changes every frame.
    paint::Rng rng(cell.fileSeed());
    // Smoke puffs drift outward and darken; the fireball swells, then burns out from inside.
    for (int i = 0; i < 10; ++i) {
        const float a = rng.range(0, 2 * paint::kPi), d = rng.uniform();
        const Vec2 c = Vec2{cx, cy} + paint::polar(R * (0.15f + 0.5f * t) * d, a);
        const float r = R * (0.22f + 0.3f * t) * rng.range(0.7f, 1.0f);
        // Smoke alpha ramps in until t = 0.4, then falls to 30% of smoke.a at t = 1.
        const float alpha = smoke.a * std::min(1.0f, 2.5f * t) * (1.0f - t * 0.7f);
        fill(cell.canvas, circle(c, r), [=](Vec2 p, float) {
            const float u = 1 - std::min(1.0f, paint::length(p - c) / r);
            return smoke.withAlpha(std::min(1.0f, u * 2.5f) * alpha);
        });
    }
    const float fire = std::max(0.0f, 1.0f - t * 1.15f);
    // fire reaches 0 once t is at least 1/1.15, about 0.87, and later frames show smoke only.
    if (fire <= 0) return;
    const float fr = R * (0.45f + 0.45f * t);
    const paint::Ramp ramp{{0.0f, kWhite},
                           {0.25f, paint::mix(kWhite, hot, 0.5f)},
                           {0.6f, hot},
                           {0.85f, Color::hex(0xc02808, 0.8f)},
                           {1.0f, Color{}}};
    for (int i = 0; i < 5; ++i) {
        const Vec2 c =
            Vec2{cx, cy} + paint::polar(fr * 0.3f * rng.uniform(), rng.range(0, 2 * paint::kPi));
        const float r = fr * rng.range(0.55f, 0.8f);
        fill(cell.canvas, circle(c, r), [=](Vec2 p, float) {
            const float u = paint::length(p - c) / r;
            // As fire drops, the ramp lookup is pushed outward by up to 0.5, so white gives way to
            // hot and dark red from the centre while fire also dims the whole lobe.
            return ramp.at(std::min(1.0f, u + (1.0f - fire) * 0.5f)) * fire;
        });
    }
}

void paintGlowOrb(Cell& cell, Color hot, Color halo) {
    const float W = cell.w(), H = cell.h();
    const float pulse = 0.85f + 0.15f * std::sin(cell.frame * 1.6f);
    // The radii pulse between 0.7 and 1.0 of 0.48 of the cell, with white added inside the inner
    // 20%.
    lightBlob(cell, {W * 0.5f, H * 0.5f}, W * 0.48f * pulse, H * 0.48f * pulse, hot, halo, 0.2f);
}

}  // namespace enemies
