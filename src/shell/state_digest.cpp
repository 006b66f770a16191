#include "shell/state_digest.h"

#include <cstddef>
#include <cstring>

#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "shell/game_globals.h"
#include "world/math/random.h"

namespace {

struct HashedTable {
    const void* bytes;
    size_t size;
};

// Every table the game frame updates, one line each: a new table adds its line here.
const HashedTable kHashedTables[] = {
    {&game, sizeof game},
    {&randomState, sizeof randomState},
    {enemies, sizeof enemies},
    {enemyParts, sizeof enemyParts},
    {enemyBullets, sizeof enemyBullets},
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

}  // namespace

uint64_t stateDigest() {
    uint64_t hash = kOffsetBasis;
    for (const HashedTable& table : kHashedTables) {
        hash = hashBytes(hash, static_cast<const unsigned char*>(table.bytes), table.size);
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
