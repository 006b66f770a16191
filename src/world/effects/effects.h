// Effects: spawning, the per-layer update-and-draw step and drawing one effect.
#pragma once

#include <cstdint>

constexpr int32_t kMovingEffect = 100;  // added to a kind code: the effect brakes as it flies

// First free slot of the layer, set up as the kind (plus kMovingEffect for a braking one);
// -1 and nothing changes when the layer is full or does not exist.
int spawnEffect(int32_t kind, double x, double y, int32_t heading, double speed, double scale,
                int layer, int32_t spriteAngle);
// spawnEffect for an effect that stays put on the screen while the map scrolls.
int spawnEffectFixed(int32_t kind, double x, double y, int32_t heading, double speed, double scale,
                     int layer, int32_t spriteAngle);

// Each record of the layer in use: drawn, aged and moved by its kind's handler.
void updateEffectLayer(int layer);
void drawEffect(int slot);

void clearEffects();

// The kind's handler for one frame (effects_kinds.cpp).
void runEffectHandler(int slot);
