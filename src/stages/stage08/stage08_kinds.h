// What stage 8's handlers share: the kind codes they spawn each other with, the rock sizes and
// the stage's sounds.
#pragma once

#include <cstdint>

// Kind codes (layer and kind at once).
constexpr int32_t kCaveRockCode = 89;   // layer 2, kind 25
constexpr int32_t kCaveDroneCode = 92;  // layer 2, kind 28

// The rock sizes, as the rock's variant: large, medium, three small, two smallest.
constexpr int16_t kRockLarge = 0;
constexpr int16_t kRockMedium = 1;
constexpr int16_t kRockSmallFirst = 2;
constexpr int16_t kRockSmallLast = 4;
constexpr int16_t kRockTinyFirst = 5;
constexpr int16_t kRockTinyLast = 6;

// The stage sounds: the boss's engine catching, then its running loop.
constexpr int kCaveEngineStartSound = 0;
constexpr int kCaveEngineLoopSlot = 37;

// Common bullet kinds the cave's guns fire.
constexpr int32_t kCaveAimedShot = 13;
constexpr int32_t kCaveFanShot = 4;
constexpr int32_t kCaveRingShot = 12;
constexpr int16_t kCaveShotMargin = 64;
