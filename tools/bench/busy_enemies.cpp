#include "busy_enemies.h"

#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/enemy_spawn.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "world/math/random.h"

namespace {

// Kind codes whose kinds run no routine in any layer, so the frame's cost is the framework's:
// stage kinds in layers 0 and 1 (the stage leaves them alone here), kinds 16..21 above.
constexpr int32_t kIdleCodes[kEnemyLayers] = {0, 32, 80, 128, 176, 224, 1016};
constexpr int32_t kIdlePartKind = 9;
constexpr int kPartsPerEnemy = 4;  // 512 enemies x 4 = every part slot

double screenX() {
    return nextRandom() % 600 - 300;
}
double screenY() {
    return nextRandom() % 440 - 220;
}

// Active, hittable by shots and the ship, tough enough to live through a frame of fire.
void standBy(Enemy& e) {
    e.state = 2;
    e.x = screenX();
    e.y = screenY();
    e.hitPoints = e.maxHitPoints = 1000000;
    e.hitClass = e.slotIndex % 2 == 0 ? 2 : 3;
    e.scalePercent = 100.0;
    e.hitRadius[0] = 16;
    e.hitRadius[1] = 8;
    e.hitOffsetX[1] = 20;
    e.removeMargin = -1;
    e.ignoreTerrain = 1;
}

// Half of the parts have hit points of their own, the others are armour of the owner's body.
void standByPart(EnemyPart& p) {
    p.state = 2;
    p.hitClass = 2;
    p.ownHitPoints = p.slotIndex % 2 == 0 ? 1 : 0;
    p.hitPoints = p.maxHitPoints = 1000000;
    p.hitRadius[0] = 10;
    attachToOwner(p);
}

void fillLayer(int layer) {
    for (;;) {
        EnemySpawnBlock block{};
        block.kindCode = kIdleCodes[layer];
        Enemy* e = spawnEnemyAt(block, 0);
        if (e == nullptr) return;
        standBy(*e);
        for (int16_t i = 0; i < kPartsPerEnemy; ++i) {
            const double localX = nextRandom() % 64 - 32;
            // Once the part table is full the enemy gives up; it stands by without more parts.
            if (addPart(0, i, *e, kIdlePartKind, nullptr, 0, localX, 0.0) < 0) {
                standBy(*e);
                break;
            }
        }
    }
}

}  // namespace

void keepEnemiesBusy() {
    // Enemies touching the ship spend their contact on the blinking ship instead of ending the run.
    game.ship.blinkTimer = 100;
    for (Enemy& e : enemies) {
        if (e.state != 0 && e.state != 2) e.state = 0;  // destroyed this frame: make room
    }
    for (EnemyPart& p : enemyParts) {
        if (p.state != 0 && p.state != 2) p.state = 0;
    }
    // The freed slots are re-initialised by their own frame; spawning waits for that.
    for (int layer = 0; layer < kEnemyLayers; ++layer)
        fillLayer(layer);
    for (EnemyPart& p : enemyParts) {
        if (p.state == 1) standByPart(p);
    }
}
