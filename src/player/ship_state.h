// The player's ship: position, motion, life and death timers, camera, pods, animation, and the
// weapon counters and shot table it fires into.
#pragma once

#include <cstdint>

#include "player/shot_table.h"
#include "player/weapon_state.h"

// The ship's shadow in the second shadow pass at every stage start: its scale, and how far
// down-left of the ship it falls. The ending lowers both for the landing.
constexpr double kStageShipShadowScale = 0.6;
constexpr int16_t kStageShipShadowOffset = 64;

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
    int16_t tiltFrame = 22;   // 0..44 banking, 22 level; stage scripts go beyond
    int16_t deathExplosionTimer = 0;
    int16_t jetFrame = 0;
    int16_t jetFrameMin = 0;
    int16_t jetFrameMax = 2;
    int16_t jetStep = 1;
    int16_t shipAlpha = 255;       // exhaust flame brightness
    int16_t forcedFlameSize = -1;  // -1 none; else the flame size a stage script imposes
    double frameStartY = 0.0;      // playerY when the frame began, for the banking
    double shipShadowScale = kStageShipShadowScale;
    int16_t shipShadowOffset = kStageShipShadowOffset;
    double optionX[2] = {-168.0, -168.0};
    double optionY[2] = {0.0, 0.0};
    int16_t optionFlash[2] = {};
    WeaponState weapons;
    ShotTable shots;
};
