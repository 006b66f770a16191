// Segment against circle tests for beams and fast shots.
#pragma once

// The point of segment A-B nearest to P lies within radius of it.
bool segmentCircleHit(double ax, double ay, double bx, double by, double px, double py,
                      double radius);

// Segment from (startX, startY) to (endX, endY) against the circle at (cx, cy); on a hit the
// nearest point of the segment to the centre is written back into startX and startY.
bool sweepCircleHit(double endX, double endY, double cx, double cy, double radius, double& startX,
                    double& startY);
