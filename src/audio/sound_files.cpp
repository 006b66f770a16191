/*
 * Holds the tables of effect and music files and turns a slot, a stage and position, or a set and
 * track into a path or track entry, returning nullptr outside the tables. Common effects are
 * indexed by slot, stage effects by stage number and position, and music sets are built from small
 * constexpr helpers. forEachSoundFile walks all three tables in that order and reports each path
 * once, comparing string contents so a file shared by several stages or sets is visited a single
 * time.
 */
#include "audio/sound_files.h"

#include <cstring>

namespace {

const char* const kCommonEffects[kCommonEffectSlots] = {
    "data/se/menu/cursor.wav",    "data/se/menu/ok.wav",
    "data/se/menu/cancel.wav",    "data/se/jiki/extend.wav",
    "data/se/jiki/powerup.wav",   "data/se/jiki/bombitem.wav",
    "data/se/jiki/bonusitem.wav", "data/se/jiki/death.wav",
    "data/se/jiki/shot_red.wav",  "data/se/jiki/shot_red_sub.wav",
    "data/se/jiki/shot_blue.wav", "data/se/jiki/shot_purple.wav",
    "data/se/jiki/bomb.wav",      "data/se/hit.wav",
    "data/se/enemy_death0.wav",   "data/se/enemy_death1.wav",
    "data/se/enemy_death2.wav",   "data/se/boss_death.wav",
    "data/se/enemy_shot0.wav",    "data/se/enemy_shot1.wav",
    "data/se/enemy_shot2.wav",    "data/se/enemy_shot3.wav",
    "data/se/missile.wav",        "data/se/rail.wav",
    "data/se/napalm_baku.wav",    "data/se/enemy_charge.wav",
    "data/se/enemy_beam0.wav",    "data/se/enemy_beam1.wav",
    "data/se/enemy_beam2.wav",    "data/se/enemy_walk0.wav",
    "data/se/enemy_walk1.wav",    "data/se/enemy_step0.wav",
    "data/se/enemy_step1.wav",    "data/se/kabehoukai0.wav",
    "data/se/kabehoukai1.wav",    "data/se/kabehoukai2.wav",
};

// Paths used by more than one stage row are named once here; the distinct walk still reports each
// only once.
constexpr const char* kTrans = "data/se/boss/trans.wav";
constexpr const char* kTrans2 = "data/se/boss/trans2.wav";
constexpr const char* kEngineStart = "data/se/boss/engine_start.wav";
constexpr const char* kEngine = "data/se/boss/engine.wav";
constexpr const char* kJet00Start = "data/se/boss/_jet00_start.wav";
constexpr const char* kJet00 = "data/se/boss/_jet00.wav";
constexpr const char* kJet01 = "data/se/boss/_jet01.wav";
constexpr const char* kGattai = "data/se/boss/gattai.wav";

// Row 0 is unused so that the stage number indexes the table directly.
const char* const kStageEffects[kLastStageWithSounds + 1][kStageEffectsPerStage] = {
    {},
    {kTrans, kTrans2, "data/se/stage01/jet.wav"},
    {"data/se/stage02/boss_walk.wav", "data/se/stage02/boss_step.wav"},
    {kEngineStart, kEngine},
    {kJet00Start, kJet00, "data/se/boss/_water00_in.wav", "data/se/boss/_water00.wav", kTrans},
    {"data/se/boss/_train01.wav", "data/se/boss/_train00.wav"},
    {kJet00Start, kJet00, kTrans2, "data/se/stage06/hatch.wav", "data/se/stage06/elevator.wav"},
    {kJet00Start, kJet01, kGattai, "data/se/stage07/jet.wav", "data/se/stage07/beam1.wav"},
    {kEngineStart, kEngine},
    {kJet00Start, kJet01},
    {"data/se/boss/_jet00_move.wav", kJet01, kGattai},
    {},
};

// A null path makes loadMusicSet skip the track, leaving its play type at -1 so playMusic starts
// nothing, and addDistinct ignores it.
constexpr MusicTrackEntry kNoTrack = {nullptr, kMusicEmpty, -1};
// Intro 4 is track 4 of the same set, which stageSet fills with kBossIntro: playMusic(1) starts
// track 4 and queues track 1 behind it.
constexpr MusicTrackEntry kBoss = {"data/music/boss.ogg", kMusicLoop, 4};
constexpr MusicTrackEntry kClear = {"data/music/clear.ogg", kMusicOnce, -1};
constexpr MusicTrackEntry kBossIntro = {"data/music/boss_intro.ogg", kMusicOnce, -1};

constexpr MusicTrackEntry loopTrack(const char* path) {
    return {path, kMusicLoop, -1};
}
constexpr MusicTrackEntry onceTrack(const char* path) {
    return {path, kMusicOnce, -1};
}

struct MusicSetRow {
    MusicTrackEntry tracks[kMusicTracksPerSet];
};

// Only track 0 holds a file; tracks 1..4 load nothing.
constexpr MusicSetRow singleTuneSet(const char* path) {
    return {{onceTrack(path), kNoTrack, kNoTrack, kNoTrack, kNoTrack}};
}

// Every stage set plays its stage tune, then the boss tune after its intro, then the clear tune.
constexpr MusicSetRow stageSet(const char* tune) {
    // Track 0 loops the stage tune, 1 loops the boss tune after its intro, 2 is empty, 3 plays the
    // clear tune once and 4 is the boss intro.
    return {{loopTrack(tune), kBoss, kNoTrack, kClear, kBossIntro}};
}

// Indexed by set number; sets 4..6 reuse the tunes of sets 1..3.
const MusicSetRow kMusicSetTable[kMusicSets] = {
    singleTuneSet("data/music/titl.ogg"),
    stageSet("data/music/stage01.ogg"),
    stageSet("data/music/stage02.ogg"),
    stageSet("data/music/stage03.ogg"),
    stageSet("data/music/stage01.ogg"),
    stageSet("data/music/stage02.ogg"),
    stageSet("data/music/stage03.ogg"),
    stageSet("data/music/stage07.ogg"),
    stageSet("data/music/stage08.ogg"),
    stageSet("data/music/stage09.ogg"),
    {{loopTrack("data/music/stage10.ogg"),
      {"data/music/bossfinal.ogg", kMusicLoop, 4},
      {"data/music/lastboss.ogg", kMusicLoop, 4},
      kClear,
      kBossIntro}},
    singleTuneSet("data/music/ending.ogg"),
    singleTuneSet("data/music/gameover.ogg"),
};

// Counts every table entry, 36 + 12 * 5 + 13 * 5 = 161, so the distinct list cannot overflow even
// if no path repeated.
constexpr int kMaxSoundFiles = kCommonEffectSlots +
                               (kLastStageWithSounds + 1) * kStageEffectsPerStage +
                               kMusicSets * kMusicTracksPerSet;

struct DistinctPaths {
    const char* paths[kMaxSoundFiles];
    int count;
};

// A linear scan by string contents; with at most 161 paths the quadratic cost stays small.
void addDistinct(DistinctPaths& list, const char* path) {
    if (path == nullptr) return;
    for (int i = 0; i < list.count; ++i) {
        if (std::strcmp(list.paths[i], path) == 0) return;
    }
    list.paths[list.count++] = path;
}

}  // namespace

const char* commonEffectFile(int slot) {
    if (slot < 0 || slot >= kCommonEffectSlots) return nullptr;
    return kCommonEffects[slot];
}

// Stage 0 is refused although its row exists; row 11 and positions past a row's listed paths are
// value-initialized to nullptr.
const char* stageEffectFile(int stage, int index) {
    if (stage < 1 || stage > kLastStageWithSounds) return nullptr;
    if (index < 0 || index >= kStageEffectsPerStage) return nullptr;
    return kStageEffects[stage][index];
}

const MusicTrackEntry* musicTrack(int set, int track) {
    if (set < 0 || set >= kMusicSets || track < 0 || track >= kMusicTracksPerSet) return nullptr;
    return &kMusicSetTable[set].tracks[track];
}

// The list starts zeroed, so count begins at 0 and the visitor sees paths in first-seen order.
void forEachSoundFile(SoundFileVisitor visit, void* user) {
    DistinctPaths list = {};
    for (int slot = 0; slot < kCommonEffectSlots; ++slot)
        addDistinct(list, commonEffectFile(slot));
    for (int stage = 1; stage <= kLastStageWithSounds; ++stage) {
        for (int i = 0; i < kStageEffectsPerStage; ++i)
            addDistinct(list, stageEffectFile(stage, i));
    }
    for (int set = 0; set < kMusicSets; ++set) {
        for (int track = 0; track < kMusicTracksPerSet; ++track) {
            addDistinct(list, kMusicSetTable[set].tracks[track].path);
        }
    }
    for (int i = 0; i < list.count; ++i)
        visit(list.paths[i], user);
}
