// Taking an enemy slot by kind code, with the placement a spawner hands over.
#pragma once

#include <cstdint>

struct Enemy;

// The parameter block of spawnEnemyAt, in the order it is copied onto the new enemy.
struct EnemySpawnBlock {
    int32_t kindCode;
    double x;
    double y;
    int16_t imageIndex;
    int32_t angle;  // drawAngle = angle % 1024, direction the same as a real
    int32_t mapColumn;
    int32_t mapRow;
    int16_t entryEdge;
    uint8_t placedFromMap;
    Enemy* parent;
};

// Takes the first free slot of the kind code's layer from startOffset on and copies the block
// onto it; null when the layer is full (the caller then does without the enemy).
Enemy* spawnEnemyAt(const EnemySpawnBlock& block, int16_t startOffset);
