// Explosions, smoke, sparks, flashes and casings of the effect table.
#include <cmath>

#include "common/fire.h"
#include "paint/noise.h"
#include "paint/style.h"
#include "registry.h"

namespace {

using namespace paint;
using common::burst;

// The centre of a cell in pixels: a 64 by 64 cell gives (32, 32).
Vec2 middle(const Canvas& c) {
    return {c.width() * 0.5f, c.height() * 0.5f};
}
// Painters in this file derive every random value from this path-based seed and add small offsets
// such as seed + 3 or seed + 17. The offsets keep separate layers of one sheet from repeating the
// same pattern.
uint32_t seedOf(const Sheet& s) {
    return uint32_t(seedFrom(s.path));
}

// Fireball bursts over 12 frames, with flying embers in the first frames.
void paintFireball(Sheet& sheet, const common::BurstLook& look) {
    const uint32_t seed = seedOf(sheet);
    sheet.eachCell([&](Canvas& c, int i) {
        // Over 12 cells t runs from 0 to 1 in steps of 1/11, so cell 6 gives t ≈ 0.55.
        const float t = i / 11.0f;
        const float r = c.width() * 0.47f;
        burst(c, middle(c), r, t, seed, look);
        // Embers appear only in cells 0 to 5, with their own progress of i/6. They run ahead of
        // the burst's t and are gone by cell 6.
        if (i < 6)
            common::sparkBurst(c, middle(c), r * 1.05f, i / 6.0f, 10, Color::hex(0xffa040),
                               seed + 3);
        // For the first three cells a hot light grows from 0.5r to 0.9r.
        if (i < 3) style::hotLight(c, middle(c), r * (0.5f + 0.2f * i), Color::hex(0xffd070, 0.8f));
    });
}

// The four fireball sheets registered below share this painter and look, and differ only by the
// seed taken from each path.
void paintFireballs(Sheet& s) {
    paintFireball(s, common::fireballLook());
}
void paintWallBursts(Sheet& s) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        const float t = i / 11.0f;
        const float r = c.width() * 0.47f;
        burst(c, middle(c), r, t, seed, common::dustLook());
        // Concrete chunks thrown out, tumbling darker as they fly.
        Rng rng(seed + 17);
        for (int k = 0; k < 9; ++k) {
            const float a = rng.range(0, 2 * kPi), sp = rng.range(0.5f, 1.0f);
            const Vec2 p = middle(c) + polar(r * sp * (0.3f + 0.7f * t), a);
            // A chunk's size halves between the first and the last cell.
            const float size = c.width() * rng.range(0.025f, 0.05f) * (1 - 0.5f * t);
            const Shape chunk =
                transformed(box({p.x - size, p.y - size * 0.7f, p.x + size, p.y + size * 0.7f}), p,
                            rng.range(0, kPi) + t * 4);
            // Cell 9 (t ≈ 0.82) still draws the chunks. From cell 10 (t ≈ 0.91) on they are gone,
            // and only the dust burst remains.
            if (t < 0.85f)
                style::hullPlate(c, chunk, Color::hex(0x8a8478), size * 0.4f, 0.8f, false);
        }
    });
}

// Explosion flash for missiles: a fast bright fireball drawn additively.
void paintMissileBlast(Sheet& s) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        // Four cells give t = 0, 1/3, 2/3 and 1. The burst is advanced only to 0.7 of its course,
        // so the last frame is still bright.
        const float t = i / 3.0f;
        const float r = c.width() * 0.46f;
        burst(c, middle(c), r, t * 0.7f, seed, common::fireballLook());
        // The light shrinks from 0.9r to 0.7r while its alpha falls from 1 to 0.4.
        style::hotLight(c, middle(c), r * (0.9f - 0.2f * t), Color::hex(0xffa030, 1 - t * 0.6f));
        common::sparkBurst(c, middle(c), r, 0.2f + t * 0.6f, 14, Color::hex(0xffc060), seed + 1);
    });
}

void paintSmokeLoop(Sheet& s, float density) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        // Progress is i over the cell count and never reaches 1: with 8 cells the last one is at
        // 0.875.
        common::smokePuff(c, middle(c), c.width() * 0.48f, i / float(s.layout.count), density,
                          seed);
    });
}
void paintSmoke(Sheet& s) {
    paintSmokeLoop(s, 1.0f);
}
// Same puff at 0.8 density, for the thinner smoke sheets.
void paintThinSmoke(Sheet& s) {
    paintSmokeLoop(s, 0.8f);
}

// Hard-edged spark bursts (drawn opaque): yellow-white streaks shrinking away.
void paintSparks(Sheet& s, Color color) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        // Six cells give t = 0, 0.2, and so on up to 1.
        const float t = i / 5.0f;
        common::sparkBurst(c, middle(c), c.width() * 0.48f, t, 8, color, seed, Blend::over);
        // A solid core is drawn only in cells 0 to 2. Its radius is 0.07w·(1 - t), so cell 2 gives
        // 0.042w.
        if (i < 3) fill(c, circle(middle(c), c.width() * 0.07f * (1 - t)), Color::hex(0xffffe0));
    });
}
void paintYellowSparks(Sheet& s) {
    paintSparks(s, Color::hex(0xffb020));
}
void paintOrangeSparks(Sheet& s) {
    paintSparks(s, Color::hex(0xff6a10));
}

// Muzzle flash streak along its heading (up). Odd frames are the mirror image, used when the
// flash points backwards; each pair is one step of the fading animation.
void paintFlashStreak(Sheet& s) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        // Integer division makes cells 2k and 2k+1 share one t, from 0 for cells 0 and 1 up to 1
        // for cells 10 and 11.
        const float t = (i / 2) / 5.0f;
        const float w = c.width(), h = c.height();
        const float len = h * (0.55f + 0.4f * t);
        // The base sits 0.45·len below the middle, so the streak stretches upward roughly centred
        // in the cell.
        const Vec2 base{w * 0.5f, h * 0.5f + len * 0.45f};
        const float side = (i % 2) ? -1.0f : 1.0f;
        // Seeding by pair gives both cells of a pair the same five random spreads. They differ
        // only by the ±0.08 radian lean from side.
        Rng rng(seed + uint32_t(i / 2));
        for (int k = 0; k < 5; ++k) {
            const float spread = rng.range(-0.35f, 0.35f) + side * 0.08f;
            // Spread 0 points straight up, toward negative y, and positive spread leans to the
            // right.
            const Vec2 tip = base + Vec2{std::sin(spread) * len, -std::cos(spread) * len};
            fill(c, capsule(base, tip, w * 0.08f * (1 - t * 0.6f)),
                 linearGradient(base, tip,
                                {{0.0f, Color::hex(0xffffff)},
                                 {0.5f, Color::hex(0xffd060)},
                                 {1.0f, Color::hex(0xff5010, 0.0f)}}),
                 Blend::add);
        }
        style::hotLight(c, base, w * 0.35f * (1 - t * 0.5f), Color::hex(0xffa030));
    });
}

// Stationary electric flash: crackling arcs around a bright point.
void paintElectricFlash(Sheet& s, Color color) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        const float t = i / 5.0f;
        const Vec2 m = middle(c);
        // The seed changes with each cell (i·7), so the arcs crackle into a new shape every frame.
        Rng rng(seed + uint32_t(i) * 7);
        for (int arc = 0; arc < 4; ++arc) {
            Vec2 p = m;
            const float a = rng.range(0, 2 * kPi);
            // Each of the four arcs chains five segments end to end. Every segment turns up to 0.9
            // radians off the arc's heading, and its length shrinks from 0.09w to 0.045w by the
            // last cell.
            for (int seg = 0; seg < 5; ++seg) {
                const Vec2 q =
                    p + polar(c.width() * 0.09f * (1 - t * 0.5f), a + rng.range(-0.9f, 0.9f));
                fill(c, capsule(p, q, 0.9f), color * (1 - t * 0.5f), Blend::add);
                p = q;
            }
        }
        style::hotLight(c, m, c.width() * 0.3f * (1 - t * 0.6f), color);
    });
}
void paintCyanFlash(Sheet& s) {
    paintElectricFlash(s, Color::hex(0x60d8ff));
}
void paintOrangeFlash(Sheet& s) {
    paintElectricFlash(s, Color::hex(0xffa040));
}

// Hit sparks: a star of rays with a bright centre, shrinking over 6 frames.
void paintHitStar(Sheet& s, Color color) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        const float t = i / 5.0f;
        const Vec2 m = middle(c);
        // The star grows from 0.6 to 1 times 0.46w while its colour fades to nothing by cell 5.
        const float r = c.width() * 0.46f * (0.6f + 0.4f * t);
        // Reseeding the same way in every cell keeps each ray's jitter and length fixed across the
        // frames.
        Rng rng(seed);
        for (int k = 0; k < 6; ++k) {
            // Six rays sit 60 degrees apart, each jittered by up to ±0.3 radians.
            const float a = k * kPi / 3 + rng.range(-0.3f, 0.3f);
            const float len = r * rng.range(0.6f, 1.0f);
            // Each ray is a thin triangle: its tip lies at len, and its base corners lie 0.12r out
            // at ±0.5 radians on either side.
            fill(c,
                 polygon({m + polar(len, a), m + polar(r * 0.12f, a + 0.5f),
                          m + polar(r * 0.12f, a - 0.5f)}),
                 color * (1 - t), Blend::add);
        }
        style::hotLight(c, m, r * 0.6f * (1 - t * 0.7f), color);
    });
}
void paintHitOrange(Sheet& s) {
    paintHitStar(s, Color::hex(0xff9a30));
}
void paintHitBlue(Sheet& s) {
    paintHitStar(s, Color::hex(0x80b8ff));
}

// Trail puffs of homing missiles: a white puff that swells and thins.
void paintTrailPuff(Sheet& s) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        const float t = i / 7.0f;
        const Vec2 m = middle(c);
        // Over eight cells (t = i/7) the puff's radius swells from 0.2w to 0.46w.
        const float r = c.width() * (0.2f + 0.26f * t);
        fill(c, circle(m, r), [&](Vec2 p, float) {
            const float n = fbm(p.x * 0.25f, p.y * 0.25f, 3, seed + uint32_t(i));
            // Noise shifts the normalised distance by up to ±0.3, which roughens the edge.
            const float d = length(p - m) / r + (n - 0.5f) * 0.6f;
            const Color col = mix(Color::hex(0xfff4d0), Color::hex(0x9aa0a8), t);
            // The colour drifts from cream to grey, and the opacity drops to a quarter by the last
            // cell.
            return col * (smoothstep(1.0f, 0.5f, d) * (1 - t * 0.75f));
        });
        if (i < 2) style::hotLight(c, m, r, Color::hex(0xff9030, 0.8f));
    });
}

// Spent shell casings at four tumbling angles.
void paintCasing(Sheet& s, float angle) {
    // Every cell of a casing sheet is identical; the four sheets differ only in the angle passed
    // in.
    s.eachCell([&](Canvas& c, int) {
        const Vec2 m = middle(c);
        const Shape shell =
            transformed(box({m.x - 2.2f, m.y - 5.5f, m.x + 2.2f, m.y + 5.5f}, 1.6f), m, angle);
        style::hullPlate(c, shell, style::kGold.shaded(0.85f), 1.6f, 1.0f, false);
        // A darker band covers the last 2 pixels at the +y end, turned with the case.
        fill(c, transformed(box({m.x - 2.2f, m.y + 3.5f, m.x + 2.2f, m.y + 5.5f}), m, angle),
             Color::hex(0x8a5a20));
    });
}
void paintCasing1(Sheet& s) {
    paintCasing(s, 0.3f);
}
void paintCasing2(Sheet& s) {
    paintCasing(s, 1.1f);
}
void paintCasing3(Sheet& s) {
    paintCasing(s, 2.0f);
}
void paintCasing4(Sheet& s) {
    paintCasing(s, 2.8f);
}

// The boss's death flash: a white sun ringed by a violet shock front, drawn additively and
// grown from a tenth of its size.
void paintBossDeath(Sheet& s) {
    const uint32_t seed = seedOf(s);
    // All cells are painted the same.
    s.eachCell([&](Canvas& c, int) {
        const Vec2 m = middle(c);
        const float r = c.width() * 0.48f;
        fill(
            c, circle(m, r),
            [&](Vec2 p, float) {
                const Vec2 q = p - m;
                const float d = length(q) / r;
                const float a = std::atan2(q.y, q.x);
                const float streak = 0.75f + 0.5f * valueNoise(a * 6 + 20, 3.0f, seed);
                // The white core falls to zero at d = 0.625 (1/1.6).
                const float core = std::pow(clamp01(1 - d * 1.6f), 1.5f);
                // The violet ring peaks at 0.78r with width 0.09, and its brightness varies with
                // angle through streak.
                const float ringGlow = std::exp(-std::pow((d - 0.78f) / 0.09f, 2.0f)) * streak;
                const float haze = std::pow(clamp01(1 - d), 2.0f) * 0.6f;
                return Color::hex(0xffffff) * core + Color::hex(0xc070ff) * ringGlow +
                       Color::hex(0xff9040) * haze;
            },
            Blend::add);
    });
}

// Boss explosion rays: long radial light beams, the explosion's centre at the bottom.
void paintBossRays(Sheet& s) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        const float w = c.width(), h = c.height();
        const float t = i / 5.0f;
        const float base = h - 40;  // the explosion centre lies 40 pixels below the cell
        fill(
            c, box({0, 0, w, h}),
            [&](Vec2 p, float) {
                // With h = 200, base is 160: row 160 and every row below it give along = 0, and
                // row 80 gives 0.5.
                const float along = clamp01((base - p.y) / base);  // 0 at the centre, 1 far out
                // The beam narrows to 15% of its base width at the top, and all six cells shrink
                // it by up to 40% more.
                const float width = w * 0.42f * (1 - along * 0.85f) * (1 - t * 0.4f);
                // The divisor is kept at 1 or more so it cannot reach zero.
                const float across = std::abs(p.x - w * 0.5f) / std::max(1.0f, width);
                const float flicker = 0.7f + 0.6f * valueNoise(p.y * 0.02f, float(i), seed);
                const float k = std::exp(-across * across * 2.5f) * (1 - along) * flicker;
                // The colour turns from orange to white as k approaches 1/1.4 ≈ 0.71, and k also
                // scales the brightness.
                return mix(Color::hex(0xffb060), Color::hex(0xffffff), clamp01(k * 1.4f)) * k;
            },
            Blend::add);
    });
}

// Bomb lightning: forked bolts running out from the blast centre at the bottom.
void paintThunder(Sheet& s) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        const float w = c.width(), h = c.height();
        // Each cell gets its own seed, so every frame shows different bolts.
        Rng rng(seed + uint32_t(i) * 31);
        // The lambda receives itself as self so that it can recurse into branches.
        auto bolt = [&](Vec2 from, float heading, int steps, float width, auto&& self) -> void {
            Vec2 p = from;
            // A bolt stops after its step count or once it passes the top edge.
            for (int k = 0; k < steps && p.y > 0; ++k) {
                const float a = heading + rng.range(-0.55f, 0.55f);
                // Each step is h/22 long and at most 0.55 radians off heading. The trunk's 26
                // steps therefore climb at least about 26·0.85/22 ≈ 1.0h, enough to reach the top
                // from h - 10.
                const Vec2 q = p + Vec2{std::sin(a) * h / 22, -std::cos(a) * h / 22};
                // A wide, faint violet halo is laid under each white segment.
                fill(c, capsule(p, q, width * 2.8f), Color::hex(0x5a40ff, 0.45f), Blend::add);
                fill(c, capsule(p, q, width), Color::hex(0xe8e0ff), Blend::add);
                // Branching has an 18% chance per step while the width is above 1.2. The trunk's
                // 3.2 gives branches of 1.92, which can branch again to 1.152, and those cannot
                // branch. So nesting stops two levels deep, with step counts of 26, 13 and 6.
                if (width > 1.2f && rng.uniform() < 0.18f)
                    self(q, heading + rng.range(-0.7f, 0.7f), steps / 2, width * 0.6f, self);
                p = q;
            }
        };
        bolt({w * 0.5f, h - 10}, 0, 26, 3.2f, bolt);
        glow(c, {w * 0.5f, h - 10}, w * 0.45f, Color::hex(0x8070ff, 0.8f));
    });
}

// Several paths share a painter, such as the four fireball sheets or the smoke sheets. Their
// pictures differ only through the seed taken from each path.
const datagen::PainterRegistration registrations[] = {
    datagen::PainterRegistration{
        {"data/effect/bak0.png", Storage::turned, Output::cutout, &paintFireballs}},
    datagen::PainterRegistration{
        {"data/effect/bak1.png", Storage::turned, Output::cutout, &paintFireballs}},
    datagen::PainterRegistration{
        {"data/effect/bak2.png", Storage::turned, Output::cutout, &paintFireballs}},
    datagen::PainterRegistration{
        {"data/effect/bak3.png", Storage::turned, Output::cutout, &paintFireballs}},
    datagen::PainterRegistration{
        {"data/effect/bakkaabe*.png", Storage::turned, Output::cutout, &paintWallBursts}},
    datagen::PainterRegistration{
        {"data/weapon/exp03.bmp", Storage::turned, Output::light, &paintMissileBlast}},
    datagen::PainterRegistration{
        {"data/effect/bak5.bmp", Storage::turned, Output::cutout, &paintSmoke}},
    datagen::PainterRegistration{
        {"data/effect/bak6.bmp", Storage::turned, Output::cutout, &paintThinSmoke}},
    datagen::PainterRegistration{
        {"data/effect/bak7.bmp", Storage::turned, Output::cutout, &paintThinSmoke}},
    datagen::PainterRegistration{
        {"data/effect/bak13.bmp", Storage::turned, Output::cutout, &paintSmoke}},
    datagen::PainterRegistration{
        {"data/effect/bak14.bmp", Storage::turned, Output::cutout, &paintSmoke}},
    datagen::PainterRegistration{
        {"data/effect/bak15.bmp", Storage::turned, Output::cutout, &paintSmoke}},
    datagen::PainterRegistration{
        {"data/effect/bak16.png", Storage::turned, Output::cutout, &paintYellowSparks}},
    datagen::PainterRegistration{
        {"data/effect/bak17.png", Storage::turned, Output::cutout, &paintOrangeSparks}},
    datagen::PainterRegistration{
        {"data/effect/bak19.png", Storage::turned, Output::cutout, &paintYellowSparks}},
    datagen::PainterRegistration{
        {"data/effect/bak20.png", Storage::turned, Output::cutout, &paintOrangeSparks}},
    datagen::PainterRegistration{
        {"data/effect/hibana.png", Storage::turned, Output::light, &paintFlashStreak}},
    datagen::PainterRegistration{
        {"data/effect/biteff.bmp", Storage::turned, Output::light, &paintCyanFlash}},
    datagen::PainterRegistration{
        {"data/effect/biteff2.bmp", Storage::turned, Output::light, &paintOrangeFlash}},
    datagen::PainterRegistration{
        {"data/effect/hiteff.bmp", Storage::turned, Output::light, &paintHitOrange}},
    datagen::PainterRegistration{
        {"data/effect/hiteff_b.bmp", Storage::turned, Output::light, &paintHitBlue}},
    datagen::PainterRegistration{
        {"data/effect/homing_k.png", Storage::turned, Output::cutout, &paintTrailPuff}},
    datagen::PainterRegistration{
        {"data/effect/yakkyou1.bmp", Storage::turned, Output::cutout, &paintCasing1}},
    datagen::PainterRegistration{
        {"data/effect/yakkyou2.bmp", Storage::turned, Output::cutout, &paintCasing2}},
    datagen::PainterRegistration{
        {"data/effect/yakkyou3.bmp", Storage::turned, Output::cutout, &paintCasing3}},
    datagen::PainterRegistration{
        {"data/effect/yakkyou4.bmp", Storage::turned, Output::cutout, &paintCasing4}},
    datagen::PainterRegistration{
        {"data/effect/boss_death.png", Storage::turned, Output::light, &paintBossDeath}},
    datagen::PainterRegistration{
        {"data/effect/boss_dead1.bmp", Storage::turned, Output::light, &paintBossRays}},
    datagen::PainterRegistration{
        {"data/effect/bombthunder.bmp", Storage::turned, Output::light, &paintThunder}},
};

}  // namespace
