// Sound slots: the 48 effect handles with their play requests, cool-downs and kept loops, and
// the loaded music set with its tracks, intros and fades.
#pragma once

#include <cstdint>

constexpr int kSoundSlots = 48;
constexpr int kMusicTracks = 5;
constexpr int16_t kFullFadeLevel = 255;

struct SoundState {
    int32_t soundHandles[kSoundSlots] = {};   // 0 (or a failure handle) = not loaded
    uint8_t sePlayRequest[kSoundSlots] = {};  // 1 = start at the next updateSounds
    int16_t seCooldown[kSoundSlots] = {};     // frames before the slot may be requested again
    uint8_t seLoopKept[kSoundSlots] = {};     // 1 = a handler kept the slot's loop going this frame
    uint8_t seLooping[kSoundSlots] = {};      // 1 = the slot's loop sounds (and is not fading out)

    int32_t musicHandles[kMusicTracks] = {};
    int32_t musicPlayType[kMusicTracks] = {-1, -1, -1, -1, -1};  // -1 empty, 1 once, 3 loop
    int16_t musicIntro[kMusicTracks] = {-1, -1, -1, -1, -1};     // track played first, or -1
    int16_t musicFade[kMusicTracks] = {kFullFadeLevel, kFullFadeLevel, kFullFadeLevel,
                                       kFullFadeLevel, kFullFadeLevel};
    int16_t fadingTrack = -1;
    int16_t loadedMusicSet = -1;
    int16_t currentTrack = -1;
    uint8_t introPlaying = 0;  // the current track's intro sounds; the track has not started
};
