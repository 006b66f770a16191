// The player's weapons: main and fan shots, hit sparks, homing missiles and their trails,
// lasers (muzzle, head, beam texture, sparkle) and the blade.
#include <cmath>

#include "common/fire.h"
#include "paint/noise.h"
#include "paint/style.h"
#include "registry.h"

namespace {

using namespace paint;

// Returns the cell centre in pixels; a 32 x 64 cell gives (16, 32).
Vec2 middle(const Canvas& c) {
    return {c.width() * 0.5f, c.height() * 0.5f};
}
// Narrows the path-derived seed to 32 bits; painters add the cell index or a small offset to it so
// each cell or noise layer gets its own stream.
uint32_t seedOf(const Sheet& s) {
    return uint32_t(seedFrom(s.path));
}

// An energy bolt pointing up: a coloured sheath around a white core, with a short glow.
void bolt(Canvas& c, Vec2 centre, float length, float width, Color color, float pulse) {
    // Screen y grows downward, so the tip lies half a length above the centre: length 40 at (16,
    // 32) puts the tip at (16, 12) and the tail at (16, 52).
    const Vec2 tip = centre + Vec2{0, -length * 0.5f}, tail = centre + Vec2{0, length * 0.5f};
    // The glow goes down first so the sheath and core paint over it; its alpha follows the pulse.
    glow(c, centre, length * 0.45f, color.withAlpha(0.35f * pulse), 1.6f);
    // The sheath is widest (±width) at 15% of the length above centre, narrows to ±0.3 width at
    // the tail, and its point pokes 0.4 width beyond the tip.
    const Shape sheath =
        polygon({tip + Vec2{0, -width * 0.4f}, centre + Vec2{width, -length * 0.15f},
                 tail + Vec2{width * 0.3f, 0}, tail + Vec2{-width * 0.3f, 0},
                 centre + Vec2{-width, -length * 0.15f}});
    // Half-white at the tip, full colour at 60%, transparent at the tail, so the bolt fades toward
    // its back.
    fill(c, sheath,
         linearGradient(tip, tail,
                        {{0.0f, mix(color, Color::hex(0xffffff), 0.5f)},
                         {0.6f, color},
                         {1.0f, color.withAlpha(0.0f)}}));
    // The white core runs from just behind the tip to 15% of the length behind centre.
    fill(c, capsule(tip + Vec2{0, width * 0.3f}, centre + Vec2{0, length * 0.15f}, width * 0.45f),
         Color::hex(0xffffff));
}

// Main shot: twin blue-white plasma bolts; the frames pulse.
void paintMainShot(Sheet& s) {
    s.eachCell([&](Canvas& c, int i) {
        // pulse stays in 0.7..1.0; cell 0 gives 0.85 and cell 1 gives about 0.999 (sin 1.7 ≈
        // 0.992).
        const float pulse = 0.85f + 0.15f * std::sin(i * 1.7f);
        // Pulse both narrows the bolt and dims its glow; length is 62% of the cell height.
        bolt(c, middle(c), c.height() * 0.62f, c.width() * 0.09f * pulse, Color::hex(0x58c8ff),
             pulse);
    });
}

// Fan shot of the RED pod: a narrower red-orange bolt.
void paintFanShot(Sheet& s) {
    s.eachCell([&](Canvas& c, int i) {
        const float pulse = 0.85f + 0.15f * std::sin(i * 1.7f);
        // The width is a fixed 4.6 pixels times pulse, not tied to the cell width.
        bolt(c, middle(c), c.height() * 0.5f, 4.6f * pulse, style::kWeaponRed, pulse);
    });
}

// Hit sparks of the shots: a flash shrinking into sparks.
void paintShotSpark(Sheet& s) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        // Cells 0..3 give t = 0, 1/3, 2/3, 1.
        const float t = i / 3.0f;
        common::sparkBurst(c, middle(c), c.width() * 0.46f, t, 9, Color::hex(0x60c0ff), seed);
        // The light shrinks as the burst spreads: radius 0.32w at t = 0 down to 0.096w at t = 1.
        style::hotLight(c, middle(c), c.width() * 0.32f * (1 - t * 0.7f), Color::hex(0x80d0ff));
    });
}

// Homing missile: a small finned rocket with a flickering flame; cells 8..11 its hit sparks.
void paintHomingMissile(Sheet& s) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        const Vec2 m = middle(c);
        // u scales the 48-pixel design to the cell; a 48-wide cell gives u = 1.
        const float u = c.width() / 48.0f;
        // Cells 8..11 draw an orange spark burst with t from 0 to 1 and return before any rocket
        // is painted.
        if (i >= 8) {
            const float t = (i - 8) / 3.0f;
            common::sparkBurst(c, m, c.width() * 0.46f, t, 9, Color::hex(0xff9040), seed);
            style::hotLight(c, m, c.width() * 0.3f * (1 - t * 0.7f), Color::hex(0xffa040));
            return;
        }
        // Seeding by cell keeps each frame's flame length fixed between runs of this painter while
        // differing from frame to frame.
        Rng rng(seed + uint32_t(i));
        const float flame = u * rng.range(9, 14);
        // The flame starts 8 units below centre, just past the body capsule's lower end at 7
        // units, and grows downward.
        const Vec2 tail = m + Vec2{0, 8 * u};
        fill(c,
             polygon({tail + Vec2{-2.5f * u, 0}, tail + Vec2{2.5f * u, 0}, tail + Vec2{0, flame}}),
             linearGradient(tail, tail + Vec2{0, flame},
                            {{0.0f, Color::hex(0xffffff)},
                             {0.4f, Color::hex(0xffc040)},
                             {1.0f, Color::hex(0xff4010, 0.0f)}}),
             Blend::add);
        glow(c, tail + Vec2{0, 2 * u}, 6 * u, Color::hex(0xff8030, 0.8f));
        // The fins form a trapezoid from 3 to 9 units below centre, wider at the rear.
        const Shape fins = polygon({m + Vec2{-1.5f * u, 3 * u}, m + Vec2{-5 * u, 9 * u},
                                    m + Vec2{5 * u, 9 * u}, m + Vec2{1.5f * u, 3 * u}});
        const Shape body = capsule(m + Vec2{0, -10 * u}, m + Vec2{0, 7 * u}, 2.6f * u);
        style::hullPlate(c, fins, style::kGunmetal, 1.2f * u, 0.9f, false);
        style::hullPlate(c, body, Color::hex(0xe0e4ea), 1.5f * u, 0.9f, false);
        // Only the part of the body above m.y − 6u is recoloured, giving a red nose.
        fill(c, intersect(body, box({0, 0, float(c.width()), m.y - 6 * u})), style::kWeaponRed);
    });
}

// Missile trail: a streak of hot exhaust cooling to thin smoke over six frames.
void paintTrail(Sheet& s) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        // t runs 0..1 over cells 0..5.
        const float t = i / 5.0f;
        const float w = c.width(), h = c.height();
        fill(c, box({0, 0, w, h}), [&](Vec2 p, float) {
            // The half-width grows from 0.2w to 0.45w, so the streak spreads as it cools.
            const float across = std::abs(p.x - w * 0.5f) / (w * (0.2f + 0.25f * t));
            // Shifting the noise by t * 2 gives each frame a different pattern.
            const float n = fbm(p.x * 0.2f, p.y * 0.08f + t * 2, 3, seed);
            // The first factor ramps up over the top quarter; the second takes its edges in
            // reverse order, h then 0.75h.
            const float ends = smoothstep(0.0f, h * 0.25f, p.y) * smoothstep(h, h * 0.75f, p.y);
            // Full on the centre line, falling with distance, noise adds ±0.4, and the whole fades
            // to 20% at t = 1.
            const float k = clamp01(1 - across + (n - 0.5f) * 0.8f) * ends * (1 - t * 0.8f);
            // The colour reaches full grey by t = 0.625, well before the last frame.
            const Color col = mix(Color::hex(0xffd080), Color::hex(0x9a9a9a), clamp01(t * 1.6f));
            return col * k;
        });
    });
}

// Small flames for exhausts and burning debris.
void paintFire(Sheet& s) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        const float w = c.width(), h = c.height();
        fill(
            c, box({0, 0, w, h}),
            [&](Vec2 p, float) {
                // The y offset of i * 0.7 moves the noise per cell, making the flames flicker.
                const float n = fbm(p.x * 0.18f, p.y * 0.12f + i * 0.7f, 3, seed);
                // along is 0 above 0.2h and reaches 1 at 0.95h.
                const float along = clamp01((p.y - h * 0.2f) / (h * 0.75f));
                // The half-width tapers from 0.32w at the base to about 0.096w at the far end.
                const float across = std::abs(p.x - w * 0.5f) / (w * 0.32f * (1 - along * 0.7f));
                // At the centre line k starts at 1.2 before clamping, so the root stays saturated
                // even with negative noise.
                const float k = clamp01(1.2f - across - along * 0.6f + (n - 0.5f) * 0.9f);
                // The ramp is read at 1 − k, so the brightest parts take its start; multiplying by
                // k fades the edges to black, which adds nothing under additive blending.
                return style::fireRamp().at(1 - k) * k;
            },
            Blend::add);
    });
}

// The beam texture: along its length (up) uniform, across it a white core in a coloured sheath.
void paintBeam(Sheet& s, Color color) {
    s.eachCell([&](Canvas& c, int) {
        const float w = c.width();
        fill(
            c, box({0, 0, w, float(c.height())}),
            [&](Vec2 p, float) {
                // across is 0 on the centre line and 1 at either edge.
                const float across = std::abs(p.x - w * 0.5f) / (w * 0.5f);
                // The core is nonzero only within about 0.385 of the half-width (1 / 2.6); the 0.7
                // power flattens its top.
                const float core = std::pow(clamp01(1 - across * 2.6f), 0.7f);
                const float sheath = std::pow(clamp01(1 - across), 1.6f);
                return color * sheath + Color::hex(0xffffff) * core;
            },
            Blend::add);
    });
}
// These wrappers fix the colour so each matches the one-argument painter form the table takes.
void paintGreenBeam(Sheet& s) {
    paintBeam(s, style::kWeaponGreen);
}
void paintBlueBeam(Sheet& s) {
    paintBeam(s, style::kWeaponBlue);
}

// Muzzle flare where a beam leaves its pod: four flickering stars.
void paintMuzzle(Sheet& s, Color color) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        const Vec2 m = middle(c);
        // The radius alternates between 0.3w and 0.36w on even and odd cells.
        const float r = c.width() * (0.3f + 0.06f * (i % 2));
        Rng rng(seed + uint32_t(i));
        for (int k = 0; k < 4; ++k) {
            // Four arms sit 90° apart, each jittered by up to ±0.2 rad, and the whole star turns
            // 0.3 rad per cell.
            const float a = k * kPi * 0.5f + rng.range(-0.2f, 0.2f) + i * 0.3f;
            fill(c,
                 polygon({m + polar(r * rng.range(0.8f, 1.4f), a), m + polar(r * 0.15f, a + 0.6f),
                          m + polar(r * 0.15f, a - 0.6f)}),
                 color, Blend::add);
        }
        // The hot light sits over the arms and shares the star's radius.
        style::hotLight(c, m, r, color);
    });
}
void paintGreenMuzzle(Sheet& s) {
    paintMuzzle(s, style::kWeaponGreen);
}
void paintBlueMuzzle(Sheet& s) {
    paintMuzzle(s, style::kWeaponBlue);
}

// Beam head: the glowing front of the beam where it strikes, elongated along the beam.
void paintBeamHead(Sheet& s, Color color) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        const float w = c.width(), h = c.height();
        // The head sits at 35% of the height, leaving room below it for the beam.
        const Vec2 m{w * 0.5f, h * 0.35f};
        fill(
            c, box({0, 0, w, h}),
            [&](Vec2 p, float) {
                // Normalising by 0.28w and 0.42h makes d reach 1 on an ellipse stretched along the
                // beam.
                const float dx = (p.x - m.x) / (w * 0.28f), dy = (p.y - m.y) / (h * 0.42f);
                const float d = std::sqrt(dx * dx + dy * dy);
                const float n = valueNoise(p.x * 0.15f, p.y * 0.15f + i, seed);
                // The noise varies brightness between 0.8x and 1.2x; the 1.5 power softens the
                // fall-off.
                const float k = std::pow(clamp01(1 - d), 1.5f) * (0.8f + 0.4f * n);
                // The white centre appears only where d < 1 / 2.2.
                return color * k + Color::hex(0xffffff) * std::pow(clamp01(1 - d * 2.2f), 2.0f);
            },
            Blend::add);
        // Burst progress is 0.3 + 0.15i, from 0.3 in cell 0 to 0.9 in cell 4.
        common::sparkBurst(c, m, w * 0.45f, 0.3f + 0.15f * i, 7, color, seed + uint32_t(i));
    });
}
void paintGreenHead(Sheet& s) {
    paintBeamHead(s, style::kWeaponGreen);
}
void paintBlueHead(Sheet& s) {
    paintBeamHead(s, style::kWeaponBlue);
}

// Sparkle riding the beam: rings of small stars.
void paintBeamSparkle(Sheet& s, Color color) {
    const uint32_t seed = seedOf(s);
    s.eachCell([&](Canvas& c, int i) {
        // Stepping the seed by 5 per cell gives each cell its own stars.
        Rng rng(seed + uint32_t(i) * 5);
        for (int k = 0; k < 9; ++k) {
            // Stars stay inside the middle 60% across and 80% along the cell.
            const Vec2 p{rng.range(0.2f, 0.8f) * c.width(), rng.range(0.1f, 0.9f) * c.height()};
            // Radii of 3..7 are scaled against a 96-pixel-wide cell.
            style::hotLight(c, p, rng.range(3, 7) * c.width() / 96.0f, color);
        }
    });
}
void paintGreenSparkle(Sheet& s) {
    paintBeamSparkle(s, style::kWeaponGreen);
}
void paintBlueSparkle(Sheet& s) {
    paintBeamSparkle(s, style::kWeaponBlue);
}

// Energy blade: a red crescent slash, sharper on its leading edge.
void paintBlade(Sheet& s) {
    s.eachCell([&](Canvas& c, int i) {
        const float w = c.width(), h = c.height();
        // t runs 0..1 over cells 0..5, widening and fading the slash.
        const float t = i / 5.0f;
        // The arc centre sits low at 78% of the height with radius 0.6h, so its crest reaches
        // 0.18h.
        const Vec2 centre{w * 0.5f, h * 0.78f};
        const float r = h * 0.6f;
        fill(
            c, box({0, 0, w, h}),
            [&](Vec2 p, float) {
                const Vec2 q = p - centre;
                const float d = length(q);
                // The angle is measured from straight up: 0 above the centre, growing toward
                // either side.
                const float a = std::atan2(q.x, -q.y);
                // The arc spans ±1 rad at t = 0 and ±1.3 rad at t = 1, tapering linearly toward
                // its ends.
                const float arc = clamp01(1 - std::abs(a) / (1.0f + 0.3f * t));
                // A Gaussian band around radius r, about 0.07w thick.
                const float band = std::exp(-std::pow((d - r) / (w * 0.07f), 2.0f));
                const float k = band * arc * (1 - 0.5f * t);
                // The white term goes with k squared, so only the strongest parts of the band turn
                // white.
                return style::kWeaponRed * k + Color::hex(0xffffff) * (k * k * 0.8f);
            },
            Blend::add);
    });
}

// Each entry ties an output file to its storage orientation, output kind and painter; the colour
// wrappers let the beam, muzzle, head and sparkle painters serve two files each.
const datagen::PainterRegistration registrations[] = {
    datagen::PainterRegistration{
        {"data/weapon/mainShot.png", Storage::turned, Output::cutout, &paintMainShot}},
    datagen::PainterRegistration{
        {"data/weapon/mainShot01.png", Storage::turned, Output::cutout, &paintFanShot}},
    datagen::PainterRegistration{
        {"data/weapon/parti.png", Storage::turned, Output::light, &paintShotSpark}},
    datagen::PainterRegistration{
        {"data/weapon/homing.png", Storage::turned, Output::cutout, &paintHomingMissile}},
    datagen::PainterRegistration{
        {"data/weapon/zanzou.png", Storage::turned, Output::cutout, &paintTrail}},
    datagen::PainterRegistration{
        {"data/weapon/fire.bmp", Storage::turned, Output::light, &paintFire}},
    datagen::PainterRegistration{
        {"data/weapon/laser.bmp", Storage::turned, Output::light, &paintGreenBeam}},
    datagen::PainterRegistration{
        {"data/weapon/laser2.bmp", Storage::turned, Output::light, &paintBlueBeam}},
    datagen::PainterRegistration{
        {"data/weapon/lasermaz.bmp", Storage::turned, Output::light, &paintGreenMuzzle}},
    datagen::PainterRegistration{
        {"data/weapon/lasermaz2.bmp", Storage::turned, Output::light, &paintBlueMuzzle}},
    datagen::PainterRegistration{
        {"data/weapon/laserhit.bmp", Storage::turned, Output::light, &paintGreenHead}},
    datagen::PainterRegistration{
        {"data/weapon/laserhit2.bmp", Storage::turned, Output::light, &paintBlueHead}},
    datagen::PainterRegistration{
        {"data/weapon/lasereff.bmp", Storage::turned, Output::light, &paintGreenSparkle}},
    datagen::PainterRegistration{
        {"data/weapon/lasereff2.bmp", Storage::turned, Output::light, &paintBlueSparkle}},
    datagen::PainterRegistration{
        {"data/weapon/bladeR.bmp", Storage::turned, Output::light, &paintBlade}},
};

}  // namespace
