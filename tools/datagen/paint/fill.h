// Filling shapes on a canvas: shaders (solid, gradients, lit surfaces), outlines and glows.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "paint/canvas.h"
#include "paint/shape.h"

namespace paint {

// Colour of a shape at point p, where d is the signed distance to its outline (d < 0 inside).
using Shader = std::function<Color(Vec2 p, float d)>;

enum class Blend { over, add };

void fill(Canvas& c, const Shape& s, const Shader& shader, Blend blend = Blend::over);
void fill(Canvas& c, const Shape& s, Color color, Blend blend = Blend::over);
// A band of `width` pixels just outside the shape: draw it before or after the body.
void outline(Canvas& c, const Shape& s, float width, Color color);
// An engraved line along the inside of the outline at depth `inset` (panel lines).
void innerLine(Canvas& c, const Shape& s, float inset, float width, Color color);

// Colour ramp: stops at positions 0..1, linear in between.
struct Ramp {
    std::vector<std::pair<float, Color>> stops;
    Ramp(std::initializer_list<std::pair<float, Color>> s) : stops(s) {}
    Color at(float t) const;
};

Shader solid(Color c);
Shader linearGradient(Vec2 from, Vec2 to, const Ramp& ramp);
Shader radialGradient(Vec2 centre, float radius, const Ramp& ramp);

// The light of every sprite: from the player's upper left, a little above the picture plane.
Vec3 lightDirection();
// Diffuse + specular shading of `base` for a surface normal (z toward the viewer).
Color lit(Color base, Vec3 normal, float specular = 0.35f, float ambient = 0.45f);
// A raised surface: flat top with a rounded bevel of `bevel` pixels along the outline, lit
// from the upper left. `shape` must be the shape being filled.
Shader bevelled(const Shape& shape, Color base, float bevel, float specular = 0.35f);
// A dome (ellipsoid cap) over the shape's bounds: canopies, pods, orbs.
Shader domed(Vec2 centre, float rx, float ry, Color base, float specular = 0.6f);

// Additive soft light blob; falloff (1 - r/R)^power.
void glow(Canvas& c, Vec2 centre, float radius, Color color, float power = 2.0f);

}  // namespace paint
