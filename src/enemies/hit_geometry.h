// The circle arithmetic every enemy and part hit test shares.
#pragma once

#include <cstdint>

#include "world/math/local_offset.h"
#include "world/math/visibility.h"

// A record's hit circle in the world: its local centre turned by the record's angle.
struct PlacedCircle {
    double x;
    double y;
};

inline PlacedCircle placeCircle(double x, double y, double localX, double localY, double angle) {
    return {offsetX(x, localX, localY, angle), offsetY(y, localX, localY, angle)};
}

// Only a circle whose centre is on screen by its own radius can be hit.
inline bool circleOnScreen(const PlacedCircle& c, int16_t radius) {
    return !isOffscreenX(c.x, radius) && !isOffscreenY(c.y, radius);
}

// Two circles overlap when the sum of their radii exceeds the distance of their centres.
inline bool circlesOverlap(const PlacedCircle& c, int16_t radius, int16_t otherRadius, double px,
                           double py) {
    const double reach = radius + otherRadius;
    const double dx = px - c.x;
    const double dy = py - c.y;
    return reach * reach > dx * dx + dy * dy;
}
