#include "shell/state_digest.h"

#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>

#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "shell/game_globals.h"
#include "world/math/random.h"
#include "world/missiles/missiles.h"

namespace {

struct ByteRange {
    size_t offset;
    size_t size;
};

// The parts of GameGlobals that hold what the platform hands out (draw targets, image
// handles, the frame pacing): they say nothing about play and differ between two runs in one
// process. In the order of the record.
static_assert(std::is_standard_layout_v<GameGlobals>);
constexpr ByteRange kNotPlay[] = {
    {offsetof(GameGlobals, present), sizeof(PresentationState)},
    {offsetof(GameGlobals, shadow), sizeof(ShadowState)},
    {offsetof(GameGlobals, images), sizeof(ImageState)},
};

struct HashedTable {
    const void* bytes;
    size_t size;
    std::span<const ByteRange> skipped = {};
};

// Every table the game frame updates, one line each: a new table adds its line here.
const HashedTable kHashedTables[] = {
    {&game, sizeof game, kNotPlay},       // scene, game values, ship, map, items, effects...
    {&randomState, sizeof randomState},   // where the generator's sequence stands
    {enemies, sizeof enemies},            // the enemy table
    {enemyParts, sizeof enemyParts},      // the enemy-part table
    {enemyBullets, sizeof enemyBullets},  // the enemy-bullet table
    {missiles, sizeof missiles},          // the shootable missiles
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
uint64_t hashTable(uint64_t hash, const HashedTable& table) {
    const auto* bytes = static_cast<const unsigned char*>(table.bytes);
    size_t at = 0;
    for (const ByteRange& skipped : table.skipped) {
        hash = hashBytes(hash, bytes + at, skipped.offset - at);
        at = skipped.offset + skipped.size;
    }
    return hashBytes(hash, bytes + at, table.size - at);
}

}  // namespace

uint64_t stateDigest() {
    uint64_t hash = kOffsetBasis;
    for (const HashedTable& table : kHashedTables)
        hash = hashTable(hash, table);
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
