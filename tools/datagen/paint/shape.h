// Shapes as signed distance fields (negative inside, in pixels) with a bounding box, so that
// every fill is anti-aliased and bevels and outlines follow the true outline.
#pragma once

#include <functional>
#include <vector>

#include "paint/geometry.h"

namespace paint {

struct Shape {
    std::function<float(Vec2)> distance;
    Rect bounds;
    float operator()(Vec2 p) const { return distance(p); }
};

Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, float rx, float ry);
Shape box(Rect r, float cornerRadius = 0);
Shape polygon(std::vector<Vec2> points);
// A polygon given for its left half (x <= axis), mirrored onto the right: hull outlines.
Shape mirroredPolygon(const std::vector<Vec2>& leftHalf, float axisX);
Shape capsule(Vec2 a, Vec2 b, float radius);
// A ring of width `width` centred on the circle of radius `radius`.
Shape ring(Vec2 centre, float radius, float width);

Shape unite(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
Shape intersect(const Shape& a, const Shape& b);
// Grows (positive) or shrinks (negative) the outline by `amount` pixels.
Shape grown(const Shape& s, float amount);
// The shape turned by `radians` around `pivot` and moved by `offset`.
Shape transformed(const Shape& s, Vec2 pivot, float radians, Vec2 offset = {});
// Stretched around `pivot` (used for banking frames and foreshortening).
Shape scaled(const Shape& s, Vec2 pivot, float kx, float ky);

}  // namespace paint
