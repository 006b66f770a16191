// Sound slots: the 48 effect handles, their play requests and cool-downs, the current music.
#pragma once

#include <cstdint>

constexpr int kSoundSlots = 48;

struct SoundState {
    int32_t soundHandles[kSoundSlots] = {};
    uint8_t sePlayRequest[kSoundSlots] = {};
    int16_t seCooldown[kSoundSlots] = {};
    int32_t currentMusic = -1;  // -1 = none playing
};
