// Pictures of the screens around the game: start-up logo, title backdrop and logo, the side
// panel of the landscape screen, the list cursor, the dialog and result panels.
#include <cmath>

#include "common/fighter.h"
#include "common/logotype.h"
#include "paint/noise.h"
#include "paint/style.h"
#include "paint/text.h"
#include "registry.h"

namespace {

using namespace paint;

void paintLogo(Sheet& s) {
    s.eachCell([&](Canvas& c, int) {
        Canvas hi(c.width() * 2, c.height() * 2);
        common::paintLogotype(hi, hi.width() * 0.94f);
        c = downsampled(hi, 2);
    });
}

// Deep space over a lit planet, the fighter climbing away on its exhaust; the upper third
// stays dark for the title logo.
void paintTitleBack(Sheet& s) {
    const uint32_t seed = uint32_t(seedFrom(s.path));
    s.eachCell([&](Canvas& c, int) {
        const float w = c.width(), h = c.height();
        fill(c, box({0, 0, w, h}), [&](Vec2 p, float) {
            const float n = fbm(p.x * 0.006f, p.y * 0.006f, 5, seed);
            const float m = fbm(p.x * 0.012f + 5, p.y * 0.012f, 4, seed + 1);
            Color sky = mix(Color::hex(0x02040c), Color::hex(0x0a1430), p.y / h);
            sky = add(Color::hex(0x4a1a6a) * (std::pow(n, 3.0f) * 0.9f), sky);
            sky = add(Color::hex(0x1a4a8a) * (std::pow(m, 4.0f) * 0.8f), sky);
            return sky.withAlpha(1);
        });
        Rng rng(seed);
        for (int i = 0; i < 420; ++i) {
            const Vec2 p{rng.range(0, w), rng.range(0, h)};
            const float b = std::pow(rng.uniform(), 3.0f);
            fill(c, circle(p, 0.5f + b * 1.1f), Color::hex(0xe0ecff) * (0.35f + 0.65f * b),
                 Blend::add);
            if (b > 0.7f) glow(c, p, 6 * b, Color::hex(0x8ab0ff, 0.5f));
        }
        // The planet: a lit sphere with noise continents and a blue rim of atmosphere.
        const Vec2 pc{w * 0.62f, h * 1.28f};
        const float pr = h * 0.62f;
        glow(c, pc, pr * 1.12f, Color::hex(0x2a70ff, 0.6f), 3.0f);
        fill(c, circle(pc, pr), [&](Vec2 p, float) {
            const float nx = (p.x - pc.x) / pr, ny = (p.y - pc.y) / pr;
            const float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
            const float land = fbm(nx * 3 + 4, ny * 3 / std::max(0.2f, nz), 5, seed + 7);
            const float cloud = fbm(nx * 6, ny * 9, 4, seed + 8);
            Color ground = land > 0.52f
                               ? mix(Color::hex(0x3a5a2a), Color::hex(0x8a7a50), (land - 0.52f) * 4)
                               : mix(Color::hex(0x0a2a5a), Color::hex(0x1a4a8a), land);
            ground = mix(ground, Color::hex(0xf0f4ff), clamp01((cloud - 0.55f) * 3));
            const float light = clamp01(dot(Vec3{nx, ny, nz}, normalize({-0.7f, -0.6f, 0.4f})));
            const float rim = std::pow(1 - nz, 3.0f);
            return add(Color::hex(0x60a0ff) * rim, ground.shaded(0.08f + 1.1f * light));
        });
        // The fighter, climbing, with long exhaust trails.
        const Vec2 ship{w * 0.36f, h * 0.62f};
        for (float side : {-1.0f, 1.0f}) {
            const Vec2 a = ship + Vec2{side * 5, 40}, b = ship + Vec2{side * 5 - 30, h * 0.5f};
            fill(c, capsule(a, b, 2.5f),
                 linearGradient(a, b,
                                {{0.0f, Color::hex(0x9fe8ff)}, {1.0f, Color::hex(0x2a50ff, 0.0f)}}),
                 Blend::add);
        }
        style::hotLight(c, ship + Vec2{0, 34}, 26, Color::hex(0x5aa8ff));
        const Canvas fighter = common::fighterPicture(3, 0.25f);
        drawCanvasTransformed(c, fighter, ship.x, ship.y, 1.3f / 3, 0.06f);
    });
}

void paintTitleLogo(Sheet& s) {
    s.eachCell([&](Canvas& c, int) {
        Canvas hi(c.width() * 2, c.height() * 2);
        common::paintLogotype(hi, hi.width() * 0.94f);
        c = downsampled(hi, 2);
        labelText(c, "STRIKE FORCE OVER THE RIM", 12, c.width() * 0.5f, c.height() * 0.88f,
                  {{0.0f, Color::hex(0xffffff)}, {1.0f, Color::hex(0x9ab8d8)}}, style::kOutline,
                  1.2f);
    });
}

// Side panel beside the upright band: a dark bulkhead whose pattern repeats every 384 rows
// (two copies are stacked), its heavy frame beam toward the game on the right.
void paintSidePanel(Sheet& s) {
    const uint32_t seed = uint32_t(seedFrom(s.path));
    s.eachCell([&](Canvas& c, int) {
        const float w = c.width(), h = c.height();
        fill(c, box({0, 0, w, h}), [&](Vec2 p, float) {
            const float n = tiledNoise(p.x / 24, p.y / 24, 0, int(h / 24), seed);
            const float grain = tiledNoise(p.x / 4, p.y / 4, 0, int(h / 4), seed + 1);
            const Color base =
                mix(Color::hex(0x141a24), Color::hex(0x222a36), n * 0.7f + grain * 0.3f);
            return base.withAlpha(1);
        });
        // Plates with engraved seams, one set per half height so the tile repeats cleanly.
        for (int half = 0; half < 2; ++half) {
            const float y0 = half * h / 2;
            const Shape plate = box({14, y0 + 10, w - 70, y0 + h / 2 - 10}, 6);
            fill(c, plate, bevelled(plate, Color::hex(0x2a3442), 5));
            innerLine(c, plate, 9, 1.0f, Color::hex(0x0a0e14, 0.8f));
            // Vent slots.
            for (int v = 0; v < 6; ++v) {
                const Shape slot = box({34, y0 + 40 + v * 12.0f, w - 150, y0 + 46 + v * 12.0f}, 3);
                fill(c, slot, Color::hex(0x06080c));
                innerLine(c, slot, -0.5f, 1.0f, Color::hex(0x3a4656, 0.7f));
            }
            // Status lights: a column of indicators, one lit amber.
            for (int l = 0; l < 4; ++l) {
                const Vec2 lc{w - 100, y0 + 44 + l * 18.0f};
                fill(c, circle(lc, 4.5f), Color::hex(0x0a0e14));
                const Color col = l == half + 1 ? Color::hex(0xffa020) : Color::hex(0x2aa0ff, 0.6f);
                fill(c, circle(lc, 3.2f), domed(lc, 3.2f, 3.2f, col, 0.8f));
                glow(c, lc, 9, col.withAlpha(0.4f));
            }
            // Hazard band.
            const Rect band{14, y0 + h / 2 - 60, w - 70, y0 + h / 2 - 38};
            fill(c, box(band), [&](Vec2 p, float) {
                return int(std::floor((p.x + p.y) / 12)) % 2 ? Color::hex(0xd0a020)
                                                             : Color::hex(0x101010);
            });
            outline(c, box(band), 1.5f, Color::hex(0x06080c));
            // Rivets along the plate.
            for (int r = 0; r < 8; ++r)
                for (float x : {22.0f, w - 78})
                    fill(c, circle({x, y0 + 22 + r * 21.0f}, 2.2f),
                         bevelled(circle({x, y0 + 22 + r * 21.0f}, 2.2f), Color::hex(0x5a6678),
                                  1.5f));
        }
        // The frame beam next to the game band, with a thin blue light strip.
        const Shape beam = box({w - 56, -4, w + 4, h + 4});
        fill(c, beam, [&](Vec2 p, float) {
            const float t = (p.x - (w - 56)) / 60;
            return lit(Color::hex(0x3a4452), normalize({std::cos(t * kPi) * 0.8f, 0, 1}), 0.5f);
        });
        fill(c, box({w - 34, 0, w - 30, h}), Color::hex(0x40b0ff));
        fill(
            c, box({w - 40, 0, w - 24, h}),
            [&](Vec2 p, float) {
                return Color::hex(0x2a80ff) * (0.35f * clamp01(1 - std::abs(p.x - (w - 32)) / 8));
            },
            Blend::add);
    });
}

// List cursor: a glowing selection bar open in the middle, bracketed at both ends.
void paintCursor(Sheet& s) {
    s.eachCell([&](Canvas& c, int) {
        const float w = c.width(), h = c.height();
        const Color cyan = Color::hex(0x50d0ff);
        fill(c, box({6, 1, w - 6, 3}),
             linearGradient({0, 0}, {w, 0}, {{0.0f, cyan}, {1.0f, cyan.shaded(0.4f)}}));
        fill(c, box({6, h - 3, w - 6, h - 1}),
             linearGradient({0, 0}, {w, 0}, {{0.0f, cyan}, {1.0f, cyan.shaded(0.4f)}}));
        for (float x : {1.0f, w - 5})
            fill(c, box({x, 1, x + 4, h - 1}, 1), Color::hex(0xa0e8ff));
        const Shape arrow = polygon({{8, h * 0.5f - 8}, {18, h * 0.5f}, {8, h * 0.5f + 8}});
        fill(c, arrow, Color::hex(0xffd040));
        outline(c, arrow, 1, style::kOutline);
    });
}

// Dialog panel: a translucent dark glass plate in a bevelled steel frame with a title strip.
void paintDialog(Sheet& s) {
    s.eachCell([&](Canvas& c, int) {
        const float w = c.width(), h = c.height();
        const Shape frame = box({2, 2, w - 2, h - 2}, 8);
        const Shape glass = box({8, 8, w - 8, h - 8}, 4);
        outline(c, frame, 1.5f, style::kOutline);
        fill(c, subtract(frame, glass), bevelled(subtract(frame, glass), Color::hex(0x56667a), 3));
        fill(c, glass,
             linearGradient(
                 {0, 8}, {0, h - 8},
                 {{0.0f, Color::hex(0x18304a, 0.88f)}, {1.0f, Color::hex(0x060a14, 0.92f)}}));
        fill(c, box({8, 8, w - 8, 14}), Color::hex(0x40b0ff, 0.6f));
        for (float x : {6.0f, w - 6}) {
            fill(c, circle({x, 6}, 2.2f), Color::hex(0xffa020));
            fill(c, circle({x, h - 6}, 2.2f), Color::hex(0xffa020));
        }
    });
}

// Result panel: an open frame of brackets and rules around the tally (its middle stays clear
// so the world shows through), a title strip on top.
void paintResult(Sheet& s) {
    s.eachCell([&](Canvas& c, int) {
        const float w = c.width(), h = c.height();
        const Color steel = Color::hex(0x8aa0b8);
        const Shape strip = box({10, 2, w - 10, 24}, 4);
        style::hullPlate(c, strip, Color::hex(0x2a3a50), 3, 1.5f, false);
        labelText(c, "MISSION RESULT", 13, w * 0.5f, 13,
                  {{0.0f, Color::hex(0xfffbd0)}, {1.0f, Color::hex(0xffa030)}}, style::kOutline,
                  1.2f);
        const float arm = 40, t = 4;
        for (float x : {2.0f, w - 2 - arm})
            for (float y : {30.0f, h - 2 - t})
                style::hullPlate(c, box({x, y, x + arm, y + t}), steel, 1, 1, false);
        for (float x : {2.0f, w - 2 - t})
            for (float y : {30.0f, h - 2 - arm})
                style::hullPlate(c, box({x, y, x + t, y + arm}), steel, 1, 1, false);
        for (float y : {h * 0.52f, h * 0.76f})
            fill(
                c, box({30, y, w - 30, y + 2}),
                linearGradient(
                    {30, 0}, {w - 30, 0},
                    {{0.0f, steel.withAlpha(0.0f)}, {0.5f, steel}, {1.0f, steel.withAlpha(0.0f)}}));
    });
}

const datagen::PainterRegistration registrations[] = {
    datagen::PainterRegistration{
        {"data/demo/logo.bmp", Storage::upright, Output::cutout, &paintLogo}},
    datagen::PainterRegistration{
        {"data/titleback.bmp", Storage::turned, Output::cutout, &paintTitleBack}},
    datagen::PainterRegistration{
        {"data/titlelogo.png", Storage::turned, Output::cutout, &paintTitleLogo}},
    datagen::PainterRegistration{
        {"data/deadspace.bmp", Storage::upright, Output::cutout, &paintSidePanel}},
    datagen::PainterRegistration{
        {"data/cursor.bmp", Storage::turned, Output::cutout, &paintCursor}},
    datagen::PainterRegistration{
        {"data/dialog_sav.png", Storage::turned, Output::cutout, &paintDialog}},
    datagen::PainterRegistration{
        {"data/result.bmp", Storage::turned, Output::cutout, &paintResult}},
};

}  // namespace
