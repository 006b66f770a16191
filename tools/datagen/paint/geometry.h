// Points, rectangles and small vector helpers of the painting library.
#pragma once

#include <algorithm>
#include <cmath>

namespace paint {

constexpr float kPi = 3.14159265358979f;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
};

inline float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
// Turns counter-clockwise when y points up. Canvas rows grow downward, so on screen the turn is
// clockwise.
inline Vec2 rotate(Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
inline Vec2 polar(float radius, float radians) {
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

struct Vec3 {
    float x = 0, y = 0, z = 0;
};
inline Vec3 normalize(Vec3 v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero-length vector returns the view axis (0, 0, 1) instead of dividing by zero.
    return l > 0 ? Vec3{v.x / l, v.y / l, v.z / l} : Vec3{0, 0, 1};
}
inline float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Axis-aligned box in pixels, [x0, x1) x [y0, y1).
struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // A negative d shrinks the box.
    Rect grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    Rect united(const Rect& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    // The result is not re-sorted: disjoint boxes give x0 > x1 or y0 > y1, which floor..ceil pixel
    // loops treat as empty.
    Rect intersected(const Rect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

inline float smoothstep(float e0, float e1, float x) {
    // t is clamped, so any x outside e0..e1 gives exactly 0 or 1. For example e0 0, e1 1 and x
    // 0.25 give 0.15625.
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace paint
