// Enemies placed by the map: spawning at the screen's leading edge, and the opening spawns.
#pragma once

#include <cstdint>

#include "enemies/enemy_spawn.h"

// The spawner the map hands its enemies to; spawnEnemyAt unless a test watches the spawns.
using MapEnemySpawner = Enemy* (*)(const EnemySpawnBlock& block, int16_t startOffset);
extern MapEnemySpawner mapEnemySpawner;

// Spawns the enemies whose cells the right-edge column `edgeColumn` has reached; with
// `rescan`, every restart-flagged enemy in reach instead.
void spawnFromMap(int edgeColumn, bool rescan);

// The controllers some stages start with, at scene frame 1 of a stage that starts from its
// beginning.
void spawnOpeningEnemies();
