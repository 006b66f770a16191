// The sound manifest: every effect and music file of the data tree and the slot it loads into.
// The game's sound loaders and the audio generator both read these tables, so each path
// exists in exactly one place.
#pragma once

#include <cstdint>

constexpr int kCommonEffectSlots = 36;  // slots 0..35, loaded once per display pass
constexpr int kFirstStageEffectSlot = 36;
constexpr int kStageEffectsPerStage = 5;  // slots 36..40; 41..47 stay empty
constexpr int kLastStageWithSounds = 11;  // stage 11 (the ending) loads none
constexpr int kMusicSets = 13;            // 0 title, 1..10 stages, 11 ending, 12 game over
constexpr int kMusicTracksPerSet = 5;

constexpr int8_t kMusicEmpty = -1;
constexpr int8_t kMusicOnce = 1;
constexpr int8_t kMusicLoop = 3;

struct MusicTrackEntry {
    const char* path;  // nullptr for an empty track
    int8_t playType;   // kMusicEmpty, kMusicOnce or kMusicLoop
    int8_t intro;      // -1, or the track of the same set played first
};

// Each returns nullptr for an empty or out-of-range entry, so callers may pass raw numbers.
const char* commonEffectFile(int slot);                 // slot 0..35
const char* stageEffectFile(int stage, int index);      // stage 1..11, index 0..4 (slot 36 + index)
const MusicTrackEntry* musicTrack(int set, int track);  // set 0..12, track 0..4

// Calls visit once per distinct file (effects first, then music), for the generator and tests.
using SoundFileVisitor = void (*)(const char* path, void* user);
void forEachSoundFile(SoundFileVisitor visit, void* user);
