#include <cstring>

#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "shell/game_globals.h"

Enemy enemies[kEnemySlots];
EnemyPart enemyParts[kPartSlots];
EnemyBullet enemyBullets[kBulletSlots];

namespace {

// A record knows its own slot by its place in the table.
template <typename Record>
void initRecord(Record& record, Record* table) {
    record = Record{};
    record.slotIndex = static_cast<int16_t>(&record - table);
    record.rankAtSpawn = game.play.values.rank;
}

}  // namespace

void initEnemy(Enemy& enemy) {
    initRecord(enemy, enemies);
}

void resetAllEnemies() {
    for (Enemy& enemy : enemies)
        initEnemy(enemy);
}

void initPart(EnemyPart& part) {
    initRecord(part, enemyParts);
}

void resetAllParts() {
    for (EnemyPart& part : enemyParts)
        initPart(part);
}

// A bullet learns its slot number when it is fired. Every free slot is set afresh each frame;
// most of them are fresh already, and comparing costs less than writing them over.
void initBullet(EnemyBullet& bullet) {
    static const EnemyBullet kFresh{};
    bullet.rankAtSpawn = kFresh.rankAtSpawn;
    if (std::memcmp(&bullet, &kFresh, sizeof bullet) != 0) bullet = kFresh;
    bullet.rankAtSpawn = game.play.values.rank;
}

void resetAllBullets() {
    for (EnemyBullet& bullet : enemyBullets)
        initBullet(bullet);
}
