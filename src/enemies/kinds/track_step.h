// The moving tread shared by every part that shows one: the shared caterpillar track and the
// tread parts of stage enemies.
#pragma once

#include <cstdint>

struct EnemyPart;

// One frame of a tread part. It keeps a tread phase 0..255 in workInt1 that advances with how
// far the part moved over the ground (treadFactor phase units per pixel, backwards when it
// moved against its owner's or, onParent, its parent part's heading), the step for the next
// frame in workInt2, its base image column in workInt3 and a frame count in workInt4; the
// image is the base column plus phase / 64. The first call sets the part up at `scale`
// percent. A dying tread lies still on the ground and scrolls away with it until its owner
// is freed.
void trackStep(int16_t treadFactor, bool onParent, double scale, EnemyPart& part);
