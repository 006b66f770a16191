// Stand-in until the enemy table is built: every layer is full.
#include "enemies/enemy_spawn.h"

Enemy* spawnEnemyAt(const EnemySpawnBlock&, int16_t) {
    return nullptr;
}
