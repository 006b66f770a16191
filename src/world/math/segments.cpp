/*
 * Both tests use one nearest-point projection; on a hit, the sweep test also moves the segment's
 * start to that point.
 */
#include "world/math/segments.h"

#include <cmath>

namespace {
struct Point {
    double x, y;
};

// Nearest point of segment A-B to P; a segment of zero length is its start point.
Point nearestOnSegment(double ax, double ay, double bx, double by, double px, double py) {
    const double ex = bx - ax;
    const double ey = by - ay;
    const double lengthSquared = ex * ex + ey * ey;
    double t = 0.0;
    // t is P's projection along A-B, clamped to the segment: A (0,0), B (10,0) and P (4,3) give t
    // = 0.4, the point (4,0) and a distance of 3.
    if (lengthSquared > 0.0) t = -(ex * (ax - px) + ey * (ay - py)) / lengthSquared;
    if (t < 0.0) t = 0.0;
    if (t > 1.0) t = 1.0;
    return {ax + t * ex, ay + t * ey};
}

bool within(Point q, double px, double py, double radius) {
    // A point exactly radius away counts as a hit.
    return std::sqrt((q.x - px) * (q.x - px) + (q.y - py) * (q.y - py)) <= radius;
}
}  // namespace

bool segmentCircleHit(double ax, double ay, double bx, double by, double px, double py,
                      double radius) {
    return within(nearestOnSegment(ax, ay, bx, by, px, py), px, py, radius);
}

bool sweepCircleHit(double endX, double endY, double cx, double cy, double radius, double& startX,
                    double& startY) {
    const Point q = nearestOnSegment(startX, startY, endX, endY, cx, cy);
    if (!within(q, cx, cy, radius)) return false;
    startX = q.x;
    startY = q.y;
    return true;
}
