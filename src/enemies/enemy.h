// The Enemy record and the 600-slot enemy table, split into seven layers by slot range.
#pragma once

#include <cstdint>

#include "enemies/enemy_table_state.h"

constexpr int kEnemySlots = 600;
constexpr int kEnemyHitCircles = 16;
constexpr int kEnemyPartList = 36;
constexpr int kEnemyExtraPartList = 40;

// First slot and slot count of each layer; the layer also decides the drawing order.
struct EnemyLayerRange {
    int16_t firstSlot;
    int16_t slotCount;
};
constexpr EnemyLayerRange kEnemyLayerRanges[kEnemyLayers] = {
    {0, 90}, {90, 90}, {180, 100}, {280, 100}, {380, 100}, {480, 100}, {580, 20}};

// Links to other records are slot numbers (-1 = none) so the table stays position-independent
// and can be copied as a whole.
struct Enemy {
    int16_t parent = -1;  // enemy slot of a linked parent
    int16_t child = -1;   // enemy slot most recently spawned with this one as parent
    uint8_t hasParent = 0;
    uint8_t hasChild = 0;
    double auxReal = 1.0;
    double prevX = 0.0;
    double prevY = 0.0;
    double x = 0.0;
    double y = 0.0;
    double velocityX = 0.0;
    double velocityY = 0.0;
    int32_t mapColumn = 0;
    int32_t mapRow = 0;
    int16_t entryEdge = 0;  // -1 enter at the right edge, 1 at the left edge, 0 in place
    uint8_t placedFromMap = 0;
    // Hit circles in the enemy's turned frame; the first negative radius ends the list.
    int16_t hitRadius[kEnemyHitCircles] = {-1, -1, -1, -1, -1, -1, -1, -1,
                                           -1, -1, -1, -1, -1, -1, -1, -1};
    int16_t hitOffsetX[kEnemyHitCircles] = {};
    int16_t hitOffsetY[kEnemyHitCircles] = {};
    int16_t state = 0;  // 0 free, 1 spawned, 2 active, 3 destroyed, 4+ kind phases
    uint8_t killRequest = 0;
    int32_t age = 0;
    int32_t rankAtSpawn = 0;
    int32_t fireTimer = 0;
    int16_t fireCooldown = 0;
    int32_t hitPoints = 0;  // negative: invulnerable
    int32_t maxHitPoints = 0;
    int32_t scoreValue = 0;
    int32_t kind = 0;
    double direction = 0.0;
    int16_t drawAngle = 0;
    int16_t auxShort = 0;
    int16_t imageIndex = 0;     // negative: not drawn
    int16_t shadowOffset = -1;  // -1: casts no shadow
    double shadowScale = 1.0;
    uint8_t shadowUsesStageAlpha = 0;
    int32_t brightness = 255;
    double speed = 0.0;
    int16_t workShort = 0;
    int32_t phase = 0;
    int32_t workInt1 = 0;
    int32_t workInt2 = 0;
    int32_t workInt3 = 0;
    double workReal1 = 0.0;
    double workReal2 = 0.0;
    double workReal3 = 0.0;
    double workReal4 = 0.0;
    uint8_t ignoreTerrain = 0;
    uint8_t onScreen = 0;
    int16_t hitClass = 2;  // 0 nothing, 1 player, 2 player and shots, 3 shots, 4 covered
    int16_t visibleMargin = 0;
    int16_t removeMargin = 0;
    int16_t hitFlash = 0;
    int16_t blendMode = 0;  // 0 normal, 1 additive, 2 alpha-blended
    int16_t blendParam = 255;
    double scalePercent = 100.0;
    uint8_t isStageTarget = 0;
    int32_t timeLimit = 0;
    double workReal5 = 0.0;
    int16_t workShort2 = 0;
    int16_t walkPause = 0;  // frames a walker still stands at a turn of its path
    int16_t partCount = 0;
    int16_t extraPartCount = 0;
    // Part slots drawn under the body (parts) and over it (extraParts); -1 = empty.
    int16_t parts[kEnemyPartList] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                     -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                     -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int16_t extraParts[kEnemyExtraPartList] = {
        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int16_t slotIndex = 0;
};

// Large, so it lives beside GameGlobals rather than inside it.
extern Enemy enemies[kEnemySlots];

// Every field to its start value; the rank is the current one, the slot number the record's.
void initEnemy(Enemy& enemy);
void resetAllEnemies();
