// Taking an enemy slot by kind code, with the placement a spawner hands over, and the look-ups
// over the table that behaviour routines use.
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

// A kind code names a layer and a kind at once; layer -1 for a code that names neither.
struct DecodedKindCode {
    int layer;
    int32_t kind;
};
DecodedKindCode decodeKindCode(int32_t kindCode);

// Takes the first free slot of the kind code's layer at or above the layer's first slot plus
// startOffset, initialises it as spawned with the layer's own settings and writes the decoded
// kind back into kindCode. Null when the layer has no free slot there (the caller then does
// without the enemy) or the code is negative.
Enemy* spawnEnemy(int32_t& kindCode, int16_t startOffset);

// spawnEnemy, then the block copied onto the new enemy; a parent is linked both ways.
Enemy* spawnEnemyAt(const EnemySpawnBlock& block, int16_t startOffset);

// Every layer's fill mark back to its first slot (stage entry and checkpoint restart).
void resetEnemyLayerCounts();

// Enemies of one layer (named by its first slot; any other value means layer 0) with
// 2 <= state <= maxState and the kind, and with matchY 1 also within tolerance of yValue in y.
// A matchY other than 0 or 1 counts nothing.
int16_t countEnemies(int16_t layerFirstSlot, int16_t maxState, int16_t kind, uint8_t matchY,
                     int16_t tolerance, double yValue);

// Drops the parent and child links whose enemy is no longer spawned or active.
void updateEnemyLinks(Enemy& enemy);
