/*
 * Builds shapes as closures that return signed distance, negative inside, each paired with a
 * bounding box that fill uses to limit its pixel loop. Combinators capture their input shapes by
 * value, so shapes nest freely and each evaluation calls down through every part. min, max and
 * negation give union, intersection and subtraction. After combining or scaling, the value is in
 * general no longer the exact distance, though its sign and its zero outline stay right.
 */
#include "paint/shape.h"

#include <cmath>

namespace paint {

Shape circle(Vec2 c, float r) {
    return {[=](Vec2 p) { return length(p - c) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape ellipse(Vec2 c, float rx, float ry) {
    return {[=](Vec2 p) {
                const Vec2 q = p - c;
                // Approximates the ellipse distance as k0(k0 - 1)/k1, which is exact on the
                // outline and close to it nearby. At the exact centre k1 is 0, so the smaller
                // radius is returned as the depth.
                const float k0 = std::sqrt(q.x * q.x / (rx * rx) + q.y * q.y / (ry * ry));
                const float k1 =
                    std::sqrt(q.x * q.x / (rx * rx * rx * rx) + q.y * q.y / (ry * ry * ry * ry));
                return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(rx, ry);
            },
            {c.x - rx, c.y - ry, c.x + rx, c.y + ry}};
}

Shape box(Rect r, float radius) {
    const Vec2 c{(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f};
    // h is the half-size of the inner box; growing it by radius with round corners gives r.
    const Vec2 h{(r.x1 - r.x0) * 0.5f - radius, (r.y1 - r.y0) * 0.5f - radius};
    return {[=](Vec2 p) {
                const float qx = std::abs(p.x - c.x) - h.x, qy = std::abs(p.y - c.y) - h.y;
                const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                // Outside the box this is the length of the overshoot; inside it is the least
                // negative axis overshoot. Subtracting radius rounds the corners.
                return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
            },
            r};
}

Shape polygon(std::vector<Vec2> v) {
    Rect b{v[0].x, v[0].y, v[0].x, v[0].y};
    for (const Vec2& p : v)
        b = b.united({p.x, p.y, p.x, p.y});
    return {[v = std::move(v)](Vec2 p) {
                // The distance is the smallest squared distance to any edge segment. The sign
                // flips once per edge that the horizontal line through p crosses on one side, so s
                // ends at -1 inside by the even-odd rule.
                float d = dot(p - v[0], p - v[0]);
                float s = 1;
                for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                    const Vec2 e = v[j] - v[i], w = p - v[i];
                    const float t = std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
                    const Vec2 bq = w - e * t;
                    d = std::min(d, dot(bq, bq));
                    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
                }
                return s * std::sqrt(d);
            },
            b};
}

Shape mirroredPolygon(const std::vector<Vec2>& half, float axisX) {
    std::vector<Vec2> all(half);
    // The mirrored points are appended in reverse order, so the outline stays one continuous loop
    // around the hull.
    for (auto it = half.rbegin(); it != half.rend(); ++it)
        all.push_back({2 * axisX - it->x, it->y});
    return polygon(std::move(all));
}

Shape capsule(Vec2 a, Vec2 b, float r) {
    return {
        [=](Vec2 p) {
            const Vec2 pa = p - a, ba = b - a;
            // h is p's position along a–b, clamped to the segment's ends. A point beyond b gets h
            // = 1 and so its distance to b.
            const float h = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0f, 1.0f);
            return length(pa - ba * h) - r;
        },
        Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.grown(
            r)};
}

Shape ring(Vec2 c, float radius, float width) {
    return {[=](Vec2 p) { return std::abs(length(p - c) - radius) - width * 0.5f; },
            Rect{c.x, c.y, c.x, c.y}.grown(radius + width)};
}

Shape unite(const Shape& a, const Shape& b) {
    return {[=](Vec2 p) { return std::min(a(p), b(p)); }, a.bounds.united(b.bounds)};
}

Shape subtract(const Shape& a, const Shape& b) {
    // The result keeps a's bounds, since it never reaches beyond a.
    return {[=](Vec2 p) { return std::max(a(p), -b(p)); }, a.bounds};
}

Shape intersect(const Shape& a, const Shape& b) {
    return {[=](Vec2 p) { return std::max(a(p), b(p)); }, a.bounds.intersected(b.bounds)};
}

Shape grown(const Shape& s, float amount) {
    // When shrinking, the old bounds are kept, because they still enclose the smaller shape.
    return {[=](Vec2 p) { return s(p) - amount; }, s.bounds.grown(std::max(amount, 0.0f))};
}

Shape transformed(const Shape& s, Vec2 pivot, float radians, Vec2 offset) {
    // Bounds: turn the four corners and take their box.
    const Rect r = s.bounds;
    // The box starts inverted, so the first corner it is united with sets it.
    Rect b{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 c : {Vec2{r.x0, r.y0}, Vec2{r.x1, r.y0}, Vec2{r.x0, r.y1}, Vec2{r.x1, r.y1}}) {
        const Vec2 q = rotate(c - pivot, radians) + pivot + offset;
        b = b.united({q.x, q.y, q.x, q.y});
    }
    // p is moved back through the inverse transform before sampling. Rotation preserves distances,
    // so the value needs no rescaling.
    return {[=](Vec2 p) { return s(rotate(p - offset - pivot, -radians) + pivot); }, b};
}

Shape scaled(const Shape& s, Vec2 pivot, float kx, float ky) {
    const Rect r = s.bounds;
    // The sampled distance is in unscaled units, so it is multiplied by the smaller factor. This
    // keeps an exact field's value from overstating the true distance; for example, kx 2 and ky 1
    // scale it by 1.
    const float k = std::min(kx, ky);
    const Rect b{pivot.x + (r.x0 - pivot.x) * kx, pivot.y + (r.y0 - pivot.y) * ky,
                 pivot.x + (r.x1 - pivot.x) * kx, pivot.y + (r.y1 - pivot.y) * ky};
    return {[=](Vec2 p) {
                return s(Vec2{pivot.x + (p.x - pivot.x) / kx, pivot.y + (p.y - pivot.y) / ky}) * k;
            },
            Rect{std::min(b.x0, b.x1), std::min(b.y0, b.y1), std::max(b.x0, b.x1),
                 std::max(b.y0, b.y1)}};
}

}  // namespace paint
