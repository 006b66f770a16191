/*
 * Paints explosion clouds, looping smoke puffs and spark streaks onto a canvas by filling shapes
 * with per-pixel colour functions. burst distorts a disc with fbm noise and uses the time t to set
 * the disc's size, its heat and its fade, mixing a BurstLook's smoke ramp toward its heat ramp.
 * fireballLook and dustLook build their presets once, as function statics, and return them by
 * reference. smokePuff loops because the noise sample point travels once around a circle as phase
 * runs from 0 to 1. sparkBurst draws capsules from an Rng seeded on each call, so the same seed
 * repeats the same streaks.
 */
#include "common/fire.h"

#include <cmath>

#include "paint/noise.h"
#include "paint/style.h"

namespace common {

using namespace paint;

// Full fire factor: heat0 starts at 1. The smoke runs dark brown-grey and fades to fully
// transparent at the ramp's end.
const BurstLook& fireballLook() {
    static const BurstLook look{style::fireRamp(),
                                {{0.0f, Color::hex(0x4a403a, 0.95f)},
                                 {0.7f, Color::hex(0x2c2624, 0.8f)},
                                 {1.0f, Color::hex(0x141010, 0.0f)}},
                                1.0f};
    return look;
}

// With a fire factor of 0.35, heat0 never exceeds 0.35, so the cloud is mostly the grey smoke ramp
// with only a faint warm core.
const BurstLook& dustLook() {
    static const BurstLook look{{{0.0f, Color::hex(0xfff0c0)},
                                 {0.3f, Color::hex(0xffb050)},
                                 {0.7f, Color::hex(0xa86a3a)},
                                 {1.0f, Color::hex(0x705840, 0.0f)}},
                                {{0.0f, Color::hex(0x9a9080, 0.95f)},
                                 {0.7f, Color::hex(0x6e665c, 0.8f)},
                                 {1.0f, Color::hex(0x403a34, 0.0f)}},
                                0.35f};
    return look;
}

void burst(Canvas& c, Vec2 centre, float radius, float t, uint32_t seed, const BurstLook& look) {
    // The cloud swells fast and slows; the heat dies out while smoke takes over.
    const float grow = 0.32f + 0.68f * (1 - std::pow(1 - t, 2.2f));
    // The radius starts at 0.32 of the full size and reaches it at t = 1. For example, t = 0.5
    // gives 1 - 0.5^2.2 ≈ 0.782, so grow ≈ 0.85.
    const float r = radius * grow;
    // Heat starts at the look's fire factor when t = 0 and falls steeply. At t = 1, clamp01 gives
    // 0.05 and 0.05^1.3 ≈ 0.02, so a trace of heat is left.
    const float heat0 = look.fire * std::pow(clamp01(1.15f - t * 1.1f), 1.3f);
    // Ties the noise frequency to the radius, so small and large bursts show the same number of
    // billows.
    const float scale = 3.2f / radius;
    // The filled circle is 1.25 times the nominal radius, which leaves room for noise to push the
    // ragged edge past r.
    fill(c, circle(centre, r * 1.25f), [&](Vec2 p, float) {
        const Vec2 q = p - centre;
        // The t term slides the sample point in noise space, so the billows drift between frames.
        const float n = fbm(q.x * scale + 11, q.y * scale + 7 + t * 1.5f, 4, seed);
        const float dist = length(q) / r + (n - 0.5f) * 0.85f;
        if (dist >= 1) return transparent;
        // Fully opaque inside dist 0.78, fading to nothing at the noisy edge at dist 1.
        const float body = smoothstep(1.0f, 0.78f, dist);
        // Fresh bursts burn white in the middle; later the core cools first at the edges.
        const float heat = clamp01((1 - dist) * 1.7f * heat0 + (n - 0.45f) * 0.6f * heat0);
        // Older bursts and outer pixels read further along the smoke ramp, toward its transparent
        // end.
        Color smoke = look.smoke.at(clamp01(dist * 0.8f + t * 0.3f));
        // Light from the upper left on the smoke's billows.
        const float shade =
            0.75f + 0.5f * clamp01(0.5f - (q.x + q.y) / (2.8f * r)) + 0.25f * (n - 0.5f);
        smoke = smoke.shaded(shade);
        // The heat ramp is stored hottest first, so the lookup uses 1 - heat: heat 1 picks the
        // first stop.
        const Color fire = look.heat.at(1 - heat);
        // Heat of about 0.56 or more shows pure fire, because 0.56 * 1.8 clamps to 1.
        const Color col = mix(smoke, fire, clamp01(heat * 1.8f));
        // The fade starts only after t = 0.75. At t = 1 it gives 1 - 0.25 * 2.4 = 0.4.
        const float fade = t > 0.75f ? 1 - (t - 0.75f) * 2.4f : 1;
        return col * (body * clamp01(fade));
    });
}

void smokePuff(Canvas& c, Vec2 centre, float radius, float phase, float density, uint32_t seed) {
    // One full turn of the noise circle per phase cycle, so phase 0 and phase 1 give the same
    // frame.
    const float ang = phase * 2 * kPi;
    const float scale = 2.6f / radius;
    fill(c, circle(centre, radius), [&](Vec2 p, float) {
        const Vec2 q = p - centre;
        // Noise sampled along a circle in its own space: the animation loops seamlessly.
        const float n =
            fbm(q.x * scale + std::cos(ang) * 0.9f, q.y * scale + std::sin(ang) * 0.9f, 3, seed);
        // The nominal edge sits at 0.82 of the radius, so noise can stretch the puff out to the
        // fill circle's edge.
        const float dist = length(q) / (radius * 0.82f) + (n - 0.5f) * 0.7f;
        if (dist >= 1) return transparent;
        // The term falls off along the x + y diagonal, so pixels toward the upper left come out
        // brighter.
        const float shade = 0.7f + 0.55f * clamp01(0.5f - (q.x + q.y) / (2.2f * radius));
        const Color col =
            mix(Color::hex(0x9a948e), Color::hex(0x4a4644), clamp01(dist)).shaded(shade) *
            clamp01(1.2f - dist * 0.5f);
        // Density scales the whole puff, and the smoothstep softens the outer 40% of the edge
        // band.
        return col * (smoothstep(1.0f, 0.6f, dist) * density);
    });
}

void sparkBurst(Canvas& c, Vec2 centre, float radius, float t, int count, Color color,
                uint32_t seed, Blend blend) {
    // Each spark takes two Rng draws in a fixed order, so the same seed and count give the same
    // angles and speeds at every t.
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const float a = rng.range(0, 2 * kPi);
        const float speed = rng.range(0.55f, 1.0f);
        // The head starts at 0.4 of its reach and travels out to radius * speed at t = 1.
        const float head = radius * speed * (0.4f + 0.6f * t);
        const float tail = head * (0.3f + 0.45f * t);
        // The streak thins as it ages but never drops below 0.7 pixel wide.
        const float w = std::max(0.7f, radius * 0.07f * (1 - 0.6f * t));
        const Vec2 a0 = centre + polar(tail, a), a1 = centre + polar(head, a);
        // Added light fades out; opaque sparks keep their cover and cool in colour instead.
        const Color hot = mix(Color::hex(0xffffff), color, t);
        // With additive blending, the brightness drops to 0.3 at t = 1.
        const Color col = blend == Blend::add ? hot * (1 - t * 0.7f) : hot;
        fill(c, capsule(a0, a1, w), col, blend);
    }
}

}  // namespace common
