// What stage 3's handlers share: the kind codes they spawn each other with and the stage's
// bullet and sounds.
#pragma once

#include <cstdint>

constexpr int32_t kIonShotKind = 16;

// Kind codes (layer and kind at once).
constexpr int32_t kSmallCraftCode = 89;   // layer 2, kind 25
constexpr int32_t kGunboatCode = 92;      // layer 2, kind 28
constexpr int32_t kCrawlerCode = 189;     // layer 4, kind 29
constexpr int32_t kHangarCoverCode = 38;  // layer 1, kind 30: over the bay
constexpr int32_t kHangarBayCode = 7;     // layer 0, kind 31: under its cover

// The small craft's flight plans, as its variant.
constexpr int16_t kCraftDartAndHover = 0;
constexpr int16_t kCraftFromBay = 1;
constexpr int16_t kCraftStrafe = 2;

// The stage sounds: the boss's engine catching, then its running loop.
constexpr int kEngineStartSound = 0;
constexpr int kEngineLoopSlot = 37;
