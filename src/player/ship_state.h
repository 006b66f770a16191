// The player's ship: position, motion, life and death timers, camera.
#pragma once

#include <cstdint>

struct ShipState {
    double playerX = -160.0;
    double playerY = 0.0;
    double playerVX = 0.0;
    double playerVY = 0.0;
    double cameraY = -320.0;  // -480..-160; -320 centres the field
    int16_t playerMarginX = 16;
    int16_t playerMarginY = 16;
    int16_t playerHitRadius = 12;
    uint8_t playerAlive = 1;
    int32_t deathTimer = 0;  // 0 while alive; frames since the ship was lost
    int16_t blinkTimer = 0;
    int16_t controlMode = 0;  // 0 normal, 1 stage-end auto-pilot, 2 hidden and frozen
    int16_t tiltFrame = 22;
    int16_t deathExplosionTimer = 0;
};
