// Angle arithmetic in 1024 units per turn (0 = +x, 256 = +y down the screen, clockwise).
#pragma once

#include <cstdint>

int16_t wrapAngle(int16_t angle);  // into 0..1023 by the low ten bits
double wrapAngleF(double angle);   // into [0, 1024)
double angleToRadians(int16_t angle);

// Signed shortest turn from b to a, -512..512.
int16_t angleDelta(int16_t a, int16_t b);
double angleDeltaF(double a, double b);

// Bearing from one point to another, 0..1023.
int16_t aimAngle(double fromX, double fromY, double toX, double toY);

// current turned toward target by at most abs(maxStep), wrapped; maxStep 0 keeps current as is.
double turnToward(double target, double current, double maxStep);

// angle limited to the arc base + lowOffset .. base + highOffset (the nearer end when outside).
double clampAngleToArc(double angle, int16_t base, int16_t lowOffset, int16_t highOffset);

// Turns angle by a step that grows with rate and shrinks with distance; its sign is rate's.
void turnByDistanceRate(double distance, double rate, double& angle);
