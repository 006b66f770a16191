// The EnemyPart record and the 2048-slot table of parts attached to enemies.
#pragma once

#include <cstdint>

constexpr int kPartSlots = 2048;
constexpr int kPartHitCircles = 6;

struct EnemyPart {
    int16_t owner = -1;       // enemy slot that lists, updates and draws this part
    int16_t parentPart = -1;  // part slot this one hangs on; -1 = hangs on the owner
    double prevX = 0.0;
    double prevY = 0.0;
    double x = 0.0;
    double y = 0.0;
    double localX = 0.0;
    double localY = 0.0;
    int16_t jitterX = 0;
    int16_t jitterY = 0;
    int16_t shakeTimer = 0;
    double recoil = 0.0;
    int16_t auxShort = -1;
    double workReal1 = 0.0;
    double workReal2 = 0.0;
    double recoil2 = 0.0;
    int16_t hitRadius[kPartHitCircles] = {-1, -1, -1, -1, -1, -1};
    int16_t hitOffsetX[kPartHitCircles] = {};
    int16_t hitOffsetY[kPartHitCircles] = {};
    int16_t state = 0;  // 0 free, 1 spawned, 2 active, 3 dying, 4+ kind phases
    uint8_t attached = 0;
    int16_t listIndex = 0;
    int32_t age = 0;
    int32_t rankAtSpawn = 0;
    int32_t fireTimer = 0;
    int16_t fireCooldown = 0;
    int32_t hitPoints = 0;
    int32_t maxHitPoints = 0;
    int32_t scoreValue = 0;
    int32_t kind = 0;
    double direction = 0.0;
    double drawAngle = 0.0;
    uint8_t flip = 0;
    int16_t blendMode = 0;  // 0 normal, 1 additive, 2 alpha-blended
    int16_t blendParam = 255;
    double scalePercent = 100.0;
    int32_t imageIndex = 0;  // negative: not drawn
    int16_t shadowOffset = -1;
    double shadowScale = 1.0;
    int32_t brightness = 255;
    double workReal3 = 0.0;
    int16_t workShort = 0;
    int32_t workInt1 = 0;
    int32_t workInt2 = 0;
    int32_t workInt3 = 0;
    int32_t workInt4 = 0;
    double workReal4 = 0.0;
    double workReal5 = 0.0;
    double workReal6 = 0.0;
    double workReal7 = 0.0;
    uint8_t onScreen = 0;
    int16_t hitClass = 0;
    int16_t ownHitPoints = 1;  // >= 1: shots damage the part; <= 0: hits go to the owner
    double visibleMargin = 0.0;
    int16_t hitFlash = 0;
    int16_t slotIndex = 0;
};

// Large, so it lives beside GameGlobals rather than inside it.
extern EnemyPart enemyParts[kPartSlots];

void initPart(EnemyPart& part);
void resetAllParts();
