/*
 * Rasterises signed-distance shapes onto a canvas and provides the shaders that colour them. fill
 * visits each pixel centre inside a shape's bounds, turns the distance there into coverage, and
 * blends the shader's colour over the canvas or adds it. outline, innerLine and glow each build a
 * derived shape or shader and then go through that same fill. lit is the lighting model shared by
 * bevelled and domed, and it always lights from lightDirection.
 */
#include "paint/fill.h"

#include <cmath>

namespace paint {

void fill(Canvas& c, const Shape& s, const Shader& shader, Blend blend) {
    // The bounds grow by 1.5 px because coverage reaches past the outline. They are then clipped
    // to the canvas, so no pixel outside it is ever visited.
    const Rect b = s.bounds.grown(1.5f).intersected({0, 0, float(c.width()), float(c.height())});
    for (int y = int(std::floor(b.y0)); y < int(std::ceil(b.y1)); ++y)
        for (int x = int(std::floor(b.x0)); x < int(std::ceil(b.x1)); ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const float d = s(p);
            // Coverage ramps over one pixel across the outline: d = -0.5 gives 1, d = 0 gives 0.5,
            // and d = 0.5 or more gives 0.
            const float coverage = clamp01(0.5f - d);
            if (coverage <= 0) continue;
            // Shader colours are premultiplied, so scaling all four channels by coverage produces
            // the anti-aliased edge.
            const Color col = shader(p, d) * coverage;
            if (blend == Blend::add)
                c.blendAdd(x, y, col);
            else
                c.blendOver(x, y, col);
        }
}

void fill(Canvas& c, const Shape& s, Color color, Blend blend) {
    fill(c, s, solid(color), blend);
}

void outline(Canvas& c, const Shape& s, float width, Color color) {
    // The band runs from half a pixel inside the outline to width pixels outside it. That inner
    // half pixel overlaps the body's soft edge, so no gap opens between body and outline.
    fill(c, subtract(grown(s, width), grown(s, -0.5f)), color);
}

void innerLine(Canvas& c, const Shape& s, float inset, float width, Color color) {
    // Takes the distance to the line lying inset pixels inside the outline, minus half the width,
    // which gives a band centred at that depth. For example, inset 3.5 and width 0.8 give a band
    // fully covered near s(p) = -3.5.
    const Shape band{[=](Vec2 p) { return std::abs(s(p) + inset) - width * 0.5f; }, s.bounds};
    fill(c, band, color);
}

Color Ramp::at(float t) const {
    // Stops must be sorted by position. A t before the first stop or after the last takes the end
    // colour. Two stops at one position form a zero span, which yields the later colour and so a
    // hard step.
    if (t <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            const float span = stops[i].first - stops[i - 1].first;
            return mix(stops[i - 1].second, stops[i].second,
                       span > 0 ? (t - stops[i - 1].first) / span : 1);
        }
    return stops.back().second;
}

Shader solid(Color c) {
    return [c](Vec2, float) { return c; };
}

Shader linearGradient(Vec2 from, Vec2 to, const Ramp& ramp) {
    const Vec2 dir = to - from;
    const float len2 = dot(dir, dir);
    // t is p projected onto from→to, measured in units of that length: 0 at from, 1 at to, and 0.5
    // halfway between.
    return [=](Vec2 p, float) { return ramp.at(dot(p - from, dir) / len2); };
}

Shader radialGradient(Vec2 centre, float radius, const Ramp& ramp) {
    return [=](Vec2 p, float) { return ramp.at(length(p - centre) / radius); };
}

Vec3 lightDirection() {
    return normalize({-0.55f, -0.65f, 0.75f});
}

Color lit(Color base, Vec3 n, float specular, float ambient) {
    const Vec3 l = lightDirection();
    const float diffuse = std::max(0.0f, dot(n, l));
    // Blinn half vector with the viewer straight above the picture.
    const Vec3 h = normalize({l.x, l.y, l.z + 1});
    const float highlight = specular * std::pow(std::max(0.0f, dot(n, h)), 24.0f);
    // Ambient light sets the floor, and diffuse adds up to (1 - ambient) × 1.25. A surface facing
    // the light can therefore come out brighter than base before the cap.
    const float k = ambient + (1 - ambient) * diffuse * 1.25f;
    // The highlight is scaled by alpha so the result stays premultiplied, and each channel is
    // capped at 1.
    return Color{std::min(1.0f, base.r * k + highlight * base.a),
                 std::min(1.0f, base.g * k + highlight * base.a),
                 std::min(1.0f, base.b * k + highlight * base.a), base.a};
}

Shader bevelled(const Shape& shape, Color base, float bevel, float specular) {
    return [=](Vec2 p, float d) {
        // Height rises over the bevel band; its slope gives the normal.
        const float depth = -d;
        // Pixels deeper than the bevel get the flat top's normal, which points straight at the
        // viewer.
        if (depth >= bevel) return lit(base, {0, 0, 1}, specular);
        const float e = 0.75f;
        // Central differences of the shape's distance estimate its gradient, which points outward.
        const float gx = shape(Vec2{p.x + e, p.y}) - shape(Vec2{p.x - e, p.y});
        const float gy = shape(Vec2{p.x, p.y + e}) - shape(Vec2{p.x, p.y - e});
        // The slope falls linearly from 1.6 at the outline to 0 at depth bevel, so the rim leans
        // most and blends smoothly into the flat top.
        const float slope = 1.6f * (1 - std::max(0.0f, depth) / bevel);
        // The surface falls away toward the outline: the normal leans outward.
        return lit(base, normalize({gx / (2 * e) * slope, gy / (2 * e) * slope, 1}), specular);
    };
}

Shader domed(Vec2 centre, float rx, float ry, Color base, float specular) {
    return [=](Vec2 p, float) {
        const float nx = (p.x - centre.x) / rx, ny = (p.y - centre.y) / ry;
        // The floor of 0.05 keeps nz real and above zero at the ellipse rim and beyond it.
        const float nz = std::sqrt(std::max(0.05f, 1 - nx * nx - ny * ny));
        return lit(base, normalize({nx, ny, nz}), specular, 0.35f);
    };
}

void glow(Canvas& c, Vec2 centre, float radius, Color color, float power) {
    const Shape disc = circle(centre, radius);
    fill(
        c, disc,
        [=](Vec2 p, float) {
            // t is 1 at the centre and 0 at the radius. With power 2, a point halfway out gets a
            // quarter of the colour.
            const float t = 1 - std::min(1.0f, length(p - centre) / radius);
            return color * std::pow(t, power);
        },
        Blend::add);
}

}  // namespace paint
