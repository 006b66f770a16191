#include "shell/state_digest.h"

#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>

#include "shell/game_globals.h"
#include "shell/state_tables.h"

namespace {

struct ByteRange {
    size_t offset;
    size_t size;
};

// The parts of GameGlobals that say nothing about play, in the order of the record: what the
// platform hands out (draw targets, image handles, the frame pacing), which differs between two
// runs in one process; and what the viewer of a replay brings to it, which differs between a
// recording and its playback: the pause menu's cursor, fast-forward, the play mode, the records
// kept in the player's folder (a recorded game raises the highest stage reached, its playback
// does not), the options (keys, pad buttons, control mode), the devices' hold counters and the
// input record itself.
// The game buttons the record drives stay in, and so does replayFrame. Whether a tune's intro
// still sounds is the mixer's to say, in real time: two runs of one game see it end on different
// frames, so it stays out too (the game's own sound requests, loops and fades stay in).
static_assert(std::is_standard_layout_v<GameGlobals>);
constexpr size_t kScene = offsetof(GameGlobals, scene);
constexpr size_t kInput = offsetof(GameGlobals, input);
constexpr size_t kRecordEnd = offsetof(GameGlobals, replay) + offsetof(ReplayState, recordEnd);
constexpr ByteRange kNotPlay[] = {
    {kScene + offsetof(SceneControl, pauseCursor), sizeof(int16_t)},
    {kScene + offsetof(SceneControl, fastForward), sizeof(int16_t)},
    {offsetof(GameGlobals, play) + offsetof(GameProgress, playMode), sizeof(int16_t)},
    {offsetof(GameGlobals, records), sizeof(KeptRecords)},
    {offsetof(GameGlobals, options), sizeof(Options)},
    {offsetof(GameGlobals, present), sizeof(PresentationState)},
    {kInput + offsetof(InputState, keyHeld), sizeof(InputState::keyHeld)},
    {kInput + offsetof(InputState, padHeld), sizeof(InputState::padHeld)},
    {kRecordEnd, offsetof(GameGlobals, sound) - kRecordEnd},
    {offsetof(GameGlobals, sound) + offsetof(SoundState, introPlaying), sizeof(uint8_t)},
    {offsetof(GameGlobals, shadow), sizeof(ShadowState)},
    {offsetof(GameGlobals, images), sizeof(ImageState)},
};

constexpr uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr uint64_t kPrime = 1099511628211ull;

// FNV-1a taken eight bytes at a time (the state is megabytes and may be hashed every frame),
// with a shift that carries each word's high bits down into the next multiplication.
uint64_t mix(uint64_t hash, uint64_t word) {
    hash = (hash ^ word) * kPrime;
    return hash ^ (hash >> 29);
}

uint64_t hashBytes(uint64_t hash, const unsigned char* bytes, size_t size) {
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= size; at += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, bytes + at, sizeof word);
        hash = mix(hash, word);
    }
    for (; at < size; ++at)
        hash = mix(hash, bytes[at]);
    return hash;
}

// The bytes of a table, but for its skipped ranges.
uint64_t hashTable(uint64_t hash, const StateTable& table, std::span<const ByteRange> skip) {
    const auto* bytes = static_cast<const unsigned char*>(table.bytes);
    size_t at = 0;
    for (const ByteRange& skipped : skip) {
        hash = hashBytes(hash, bytes + at, skipped.offset - at);
        at = skipped.offset + skipped.size;
    }
    return hashBytes(hash, bytes + at, table.size - at);
}

}  // namespace

uint64_t stateDigest() {
    uint64_t hash = kOffsetBasis;
    for (const StateTable& table : gameStateTables()) {
        const bool globals = table.bytes == static_cast<const void*>(&game);
        hash = hashTable(
            hash, table,
            globals ? std::span<const ByteRange>(kNotPlay) : std::span<const ByteRange>());
    }
    return hash;
}

const char* sceneName() {
    constexpr int16_t kEndingStage = 11;
    switch (game.scene.activeScene) {
        case kSceneLogo:
            return "logo";
        case kSceneTitle:
            return "title";
        case kSceneLoading:
            return "loading";
        case kSceneStage:
            if (game.scene.paused) return "pause";
            return game.play.stage == kEndingStage ? "ending" : "stage";
        case kSceneGameOver:
            return "gameover";
        case kSceneGameEnd:
            return "gameend";
    }
    return "unknown";
}
