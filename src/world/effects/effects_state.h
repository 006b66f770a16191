// The effect table (600 records in four draw layers) and the 64 wrecks left on the ground.
#pragma once

#include <cstdint>

constexpr int kEffectSlots = 600;
constexpr int kEffectLayers = 4;
constexpr int kEffectKinds = 33;
constexpr int kWreckSlots = 64;
constexpr int kWreckFrames = 4;

// Each draw layer owns a fixed slot range and is drawn at its own place in the frame.
struct EffectLayerRange {
    int16_t firstSlot;
    int16_t lastSlot;
};
constexpr EffectLayerRange kEffectLayerRanges[kEffectLayers] = {
    {0, 192}, {193, 385}, {386, 578}, {579, 599}};

struct Effect {
    int32_t state = 0;  // 0 free, 1 spawned (set up on the first run), 2 active
    int32_t age = 0;
    int32_t kind = 0;           // 0..32: handler and image row
    int16_t frame = 0;          // image column 0..11
    int16_t phase = 0;          // handler work value: braking phase, mode, turn step
    int16_t noScrollDrift = 0;  // 1: does not move with the map
    int16_t spriteAngle = 0;
    int16_t heading = 0;
    double x = 0.0;
    double y = 0.0;
    double speed = 0.0;
    double vx = 0.0;  // velocity; the boss explosion and the rays keep other values here
    double vy = 0.0;
    int16_t blend = 0;  // 0 opaque, 1 additive, 2 alpha-blended
    int16_t alpha = 0;
    double scale = 0.0;
    double growLimit = 0.0;
    double decel = 0.0;  // speed lost per frame; the boss explosion keeps its size cap here
    uint8_t moving = 0;  // spawned with a kind code of 100 or more
    int16_t cullMargin = 0;
};

struct Wreck {
    double x = 0.0;
    double y = 0.0;
    int16_t state = 0;  // 0 free, 1 spawned, 2 active
    int16_t alpha = 0;
    int32_t age = 0;
    int32_t wreckKind = 0;
    int16_t angle = 0;
    double cullMargin = 0.0;
    int16_t frame = 0;
};

struct EffectTables {
    Effect effects[kEffectSlots];
    Wreck wrecks[kWreckSlots];
    // Explosion makers make their sound only while the stage is in play: the checkpoint
    // restart sets this and the stage-end sequence clears it.
    uint8_t explosionSoundsOn = 1;
};
