// What the enemy table keeps besides its records: how far each layer has been filled this
// stage and how many stage targets are still standing.
#pragma once

#include <cstdint>

constexpr int kEnemyLayers = 7;

struct EnemyTableState {
    // One more than the highest slot used in each layer since the stage started; the frame walks
    // every slot below it.
    int16_t layerCount[kEnemyLayers] = {0, 90, 180, 280, 380, 480, 580};
    // Stage targets not yet gone; the stage ends when it falls to 0.
    int16_t stageTargetsRemaining = 0;
};
