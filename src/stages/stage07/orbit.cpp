/*
 * Spawns blasts by their kind code and steps animation images through a wrapping range of columns
 * by age.
 */
#include "stages/stage07/orbit.h"

#include "audio/sound.h"
#include "stages/stage_rules.h"

void spawnBlast(double x, double y, int16_t firstImage) {
    spawnChildEnemy(kBlastCode, x, y, 0, firstImage);
}

int32_t cycledImage(int32_t age, int32_t first, int32_t last, int32_t frames) {
    const int32_t count = last - first + 1;
    // An empty range or a zero frame count returns first, so nothing divides by zero.
    if (count <= 0 || frames <= 0) return first;
    return first + (age / frames) % count;
}
