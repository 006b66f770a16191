#include "shell/state_tables.h"

#include <cstring>

#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "shell/game_globals.h"
#include "world/math/random.h"
#include "world/missiles/missiles.h"

namespace {

const StateTable kTables[] = {
    {&game, sizeof game},                 // scene, game values, ship, map, items, effects...
    {&randomState, sizeof randomState},   // where the generator's sequence stands
    {enemies, sizeof enemies},            // the enemy table
    {enemyParts, sizeof enemyParts},      // the enemy-part table
    {enemyBullets, sizeof enemyBullets},  // the enemy-bullet table
    {missiles, sizeof missiles},          // the shootable missiles
};

constexpr size_t totalBytes() {
    size_t total = 0;
    for (const StateTable& table : kTables)
        total += table.size;
    return total;
}

}  // namespace

std::span<const StateTable> gameStateTables() {
    return kTables;
}

size_t gameStateBytes() {
    return totalBytes();
}

void copyGameState(uint8_t* to) {
    for (const StateTable& table : kTables) {
        std::memcpy(to, table.bytes, table.size);
        to += table.size;
    }
}

void restoreGameState(const uint8_t* from) {
    for (const StateTable& table : kTables) {
        std::memcpy(table.bytes, from, table.size);
        from += table.size;
    }
}
