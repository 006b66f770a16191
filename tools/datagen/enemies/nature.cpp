/*
 * Paints the cells that are not machines: rocks, clouds, dust, the planet, footprints, shadow
 * silhouettes and flat fields. Each painter reads the cell's size, its supersampling factor k and
 * its seed, then draws through paint shapes and fill callbacks that get the pixel position and the
 * signed distance to the shape's edge. Noise is seeded from the low 32 bits of the cell seed, so a
 * given seed always yields the same picture. paintDust also reads the frame index, and only
 * paintRock finishes with a rim.
 */
#include "enemies/nature.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace enemies {

using paint::fbm;
using paint::fill;

// Builds an 11-point jittered outline, shades it as a lit height field, scratches three crack
// chains of three segments each, then rims it. The rng is drawn in a fixed order (outline, then
// cracks), so reordering any draw changes every rock made from a given seed.
void paintRock(Cell& cell, int look) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k, cx = W * 0.5f, cy = H * 0.5f;
    paint::Rng rng(cell.seed);
    std::vector<Vec2> pts;
    const int n = 11;
    for (int i = 0; i < n; ++i) {
        // Angles are jittered by up to 0.15 rad and radii kept within 0.36 to 0.47 of the cell
        // size, so the outline stays inside the cell.
        const float a = i * 2 * paint::kPi / n + rng.range(-0.15f, 0.15f);
        const float r = rng.range(0.36f, 0.47f);
        pts.push_back({cx + std::cos(a) * W * r, cy + std::sin(a) * H * r});
    }
    const Shape rock = paint::polygon(pts);
    const Color stone = paint::mix(pal.hullAlt, Color::hex(0x6a625a), 0.6f);
    const uint32_t s = uint32_t(cell.seed);
    fill(cell.canvas, rock, [&](Vec2 p, float d) {
        // A lumpy height field: the rounded body plus noise, lit from the upper left.
        const float e = 1.5f * k;
        auto height = [&](Vec2 q) {
            // The shape's distance is negative inside, so body climbs from 0 at the edge to 1 at
            // 0.3 of the smaller side inward and stays flat after that. With a smaller side of 100
            // px, a point 15 px inside gets 0.5.
            const float body = std::min(1.0f, -rock(q) / (std::min(W, H) * 0.3f));
            return body * 18 * k + fbm(q.x / (9 * k), q.y / (9 * k), 3, s) * 8 * k;
        };
        // Central differences with step e give the slope, and (-gx/2e, -gy/2e, 1) is turned into
        // the normal for lighting.
        const float gx = height({p.x + e, p.y}) - height({p.x - e, p.y});
        const float gy = height({p.x, p.y + e}) - height({p.x, p.y - e});
        Color col =
            paint::lit(stone, paint::normalize({-gx / (2 * e), -gy / (2 * e), 1}), 0.1f, 0.4f);
        // Pixels within 2k of the edge are darkened to 70%, which gives the rock a dark lip.
        if (d > -2 * k) col = col.shaded(0.7f);
        return col;
    });
    // Cracks.
    for (int i = 0; i < 3; ++i) {
        Vec2 a{cx + rng.range(-0.2f, 0.2f) * W, cy + rng.range(-0.2f, 0.2f) * H};
        for (int j = 0; j < 3; ++j) {
            const Vec2 b =
                a + paint::polar(rng.range(0.06f, 0.14f) * W, rng.range(0, 2 * paint::kPi));
            // Each crack segment starts where the previous one ended and is clipped to the rock
            // shrunk by 2k, so cracks never cut through the outline.
            fill(cell.canvas,
                 paint::intersect(paint::capsule(a, b, 0.6f * k), paint::grown(rock, -2 * k)),
                 Color::hex(0x000000, 0.45f));
            a = b;
        }
    }
    rim(cell.canvas, k);
}

// Writes pixels directly instead of blending and skips pixels whose density is zero. edge is 1 at
// the centre and 0 on the inscribed ellipse. With n = 0.5, coverage = 0.6 and edge = 0.5, density
// = (0.5 + 0.3 - 0.55) * 3 = 0.75, times min(1, 1.5), which gives 0.75.
void paintCloud(Cell& cell, float coverage, Color tint) {
    const float W = cell.w(), H = cell.h();
    const uint32_t s = uint32_t(cell.seed);
    // Scaling by 4 over the smaller side makes the noise span about four units across the cell at
    // any supersampling.
    const float scale = 4.0f / std::min(W, H);
    for (int y = 0; y < cell.canvas.height(); ++y)
        for (int x = 0; x < cell.canvas.width(); ++x) {
            const float dx = (x - W * 0.5f) / (W * 0.5f), dy = (y - H * 0.5f) / (H * 0.5f);
            const float edge = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            const float n = fbm(x * scale, y * scale, 4, s);
            const float density = std::clamp((n + coverage * edge - 0.55f) * 3.0f, 0.0f, 1.0f) *
                                  std::min(1.0f, edge * 3.0f);
            if (density <= 0) continue;
            // Lighter toward the upper left, where the light comes from.
            const float light = 0.8f + 0.2f * fbm(x * scale + 0.3f, y * scale + 0.3f, 2, s + 7);
            cell.canvas.at(x, y) =
                Color::rgb(tint.r * light, tint.g * light, tint.b * light, density);
        }
}

void paintDust(Cell& cell, Color tint) {
    const float W = cell.w(), H = cell.h();
    // t runs from 1/frames up to 1. With 4 frames it is 0.25, 0.5, 0.75 and 1, so the last frame
    // holds the widest and faintest cloud.
    const float t = (cell.frame + 1.0f) / float(cell.frames);
    paint::Rng rng(cell.seed);
    // Twelve puffs drift up to 0.3 of the smaller side from the centre. Each puff's radius grows
    // as 0.12 + 0.2t of the smaller side, and its alpha falls as (1 - 0.8t) * 0.6, from 0.48 at t
    // = 0.25 to 0.12 at t = 1.
    for (int i = 0; i < 12; ++i) {
        const Vec2 c =
            Vec2{W * 0.5f, H * 0.5f} +
            paint::polar(std::min(W, H) * 0.3f * t * rng.uniform(), rng.range(0, 2 * paint::kPi));
        const float r = std::min(W, H) * (0.12f + 0.2f * t) * rng.range(0.7f, 1.0f);
        const float a = (1.0f - t * 0.8f) * 0.6f;
        fill(cell.canvas, paint::circle(c, r), [=](Vec2 p, float) {
            // u falls from 1 at the puff centre to 0 at its radius. Scaling by 1.8 and clamping
            // keeps the core solid out to about 44% of the radius.
            const float u = 1 - std::min(1.0f, paint::length(p - c) / r);
            return tint.withAlpha(std::min(1.0f, u * 1.8f) * a);
        });
    }
}

void paintPlanet(Cell& cell) {
    const float W = cell.w(), H = cell.h(), cx = W * 0.5f, cy = H * 0.5f;
    const float R = std::min(W, H) * 0.44f;
    const uint32_t s = uint32_t(cell.seed);
    // Filling a circle 8% larger than the planet leaves a band in which only the atmosphere halo
    // is painted.
    fill(cell.canvas, paint::circle({cx, cy}, R * 1.08f), [=](Vec2 p, float) {
        const float r = paint::length(p - Vec2{cx, cy}) / R;
        if (r > 1.0f)
            return Color::rgb(0.35f, 0.6f, 1.0f, std::max(0.0f, (1.08f - r) / 0.08f) * 0.6f);
        // nz is the z of a unit sphere at this point, used together with q as the surface normal
        // for lighting.
        const float nz = std::sqrt(std::max(0.0f, 1 - r * r));
        const Vec2 q = (p - Vec2{cx, cy}) * (1.0f / R);
        const float land = fbm(q.x * 2.5f + 5, q.y * 2.5f + 5, 5, s);
        const float cloud = fbm(q.x * 4 + 1, q.y * 4, 4, s + 3);
        // Land noise above 0.55 blends green toward tan, and noise below it is ocean that grows
        // lighter toward the threshold.
        Color col = land > 0.55f
                        ? paint::mix(Color::hex(0x3c7a3a), Color::hex(0xa08a5a), (land - 0.55f) * 3)
                        : paint::mix(Color::hex(0x0c2c70), Color::hex(0x1e5ab0), land * 1.5f);
        col = paint::mix(col, Color::hex(0xf4f8ff), paint::smoothstep(0.55f, 0.75f, cloud) * 0.85f);
        // The light term is floored at 0.05, so the night side keeps a little colour (shade 0.2 at
        // least).
        const float lightK =
            std::max(0.05f, paint::dot(paint::Vec3{q.x, q.y, nz}, paint::lightDirection()));
        col = col.shaded(0.15f + 1.0f * lightK);
        // r^6 stays tiny until close to the limb. At r = 1, rimGlow is 0.5 and adds 0.15, 0.25 and
        // 0.5 to red, green and blue, a bluish edge.
        const float rimGlow = std::pow(r, 6.0f) * 0.5f;
        return Color{std::min(1.0f, col.r + rimGlow * 0.3f), std::min(1.0f, col.g + rimGlow * 0.5f),
                     std::min(1.0f, col.b + rimGlow), 1.0f};
    });
}

void paintFootprint(Cell& cell) {
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Vec2 c{W * 0.5f, H * 0.5f};
    const Color dent = Color::hex(0x1a140c, 0.55f);
    fill(cell.canvas, paint::ellipse(c, W * 0.3f, H * 0.24f), dent);
    for (int i = 0; i < 3; ++i) {
        // The three toes sit at -0.2W, 0 and +0.2W from the centre, 0.3H toward smaller y.
        const Vec2 toe = c + Vec2{(i - 1) * W * 0.2f, -H * 0.3f};
        fill(cell.canvas, paint::ellipse(toe, W * 0.07f, H * 0.12f), dent);
    }
    fill(cell.canvas, paint::ring(c, W * 0.3f, 1.2f * k), Color::hex(0x8a7a5a, 0.25f));
}

void paintShadowShape(Cell& cell, bool round) {
    const float W = cell.w(), H = cell.h();
    const Shape s = round ? paint::ellipse({W * 0.5f, H * 0.5f}, W * 0.45f, H * 0.45f)
                          : paint::box({W * 0.06f, H * 0.06f, W * 0.94f, H * 0.94f}, W * 0.08f);
    // Shrinking by 2k keeps the silhouette's edge inside the cell border.
    fill(cell.canvas, paint::grown(s, -2 * cell.k), Color::hex(0x000000, 0.7f));
}

void paintField(Cell& cell, Color color, float softEdge) {
    const float W = cell.w(), H = cell.h();
    fill(cell.canvas, paint::box({0, 0, W, H}), [=](Vec2 p, float) {
        // e is the distance to the nearest cell edge over the ramp width. With W = H = 100 and
        // softEdge = 0.1, the ramp is 10 px and a pixel 5 px in gets half the colour. The max(1,
        // ...) keeps the divisor at one pixel or more.
        const float e =
            std::min({p.x, p.y, W - p.x, H - p.y}) / std::max(1.0f, softEdge * std::min(W, H));
        // When softEdge is zero or negative, the whole cell gets the full colour.
        return color * std::min(1.0f, softEdge > 0 ? e : 1.0f);
    });
}

}  // namespace enemies
