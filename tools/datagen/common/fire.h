// Fire, smoke and spark building blocks shared by the explosion, weapon and wreck painters.
#pragma once

#include <cstdint>

#include "paint/fill.h"

namespace common {

struct BurstLook {
    paint::Ramp heat;   // hottest first
    paint::Ramp smoke;  // densest first
    float fire;         // 0 dust cloud .. 1 pure fireball
};

const BurstLook& fireballLook();
const BurstLook& dustLook();

// One frame of a billowing burst centred in the canvas: t = 0 ignition .. 1 spent smoke.
// `radius` is the full radius the cloud reaches; puffs and heat are shaped by noise.
void burst(paint::Canvas& c, paint::Vec2 centre, float radius, float t, uint32_t seed,
           const BurstLook& look);
// A looping smoke puff (phase 0..1 wraps), lit from the upper left.
void smokePuff(paint::Canvas& c, paint::Vec2 centre, float radius, float phase, float density,
               uint32_t seed);
// Radiating spark streaks: t = 0 fresh .. 1 gone.
void sparkBurst(paint::Canvas& c, paint::Vec2 centre, float radius, float t, int count,
                paint::Color color, uint32_t seed, paint::Blend blend = paint::Blend::add);

}  // namespace common
