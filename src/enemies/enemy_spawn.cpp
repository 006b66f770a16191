/*
 * Creates enemies from kind codes and answers questions about the enemy table. decodeKindCode
 * splits a code into a layer and a kind. spawnEnemy then takes the first slot with state 0 in that
 * layer's range, resets it to state 1 and raises the layer's fill mark in
 * game.enemyTables.layerCount. spawnEnemyAt adds the placement and parent links. countEnemies and
 * updateEnemyLinks read the same table; resetEnemyLayerCounts moves every fill mark back to its
 * layer's first slot.
 */
#include "enemies/enemy_spawn.h"

#include <algorithm>
#include <cmath>

#include "enemies/enemy.h"
#include "shell/game_globals.h"

namespace {

// Each layer takes the kind codes from its first code up to the next layer's; the kind is the
// code plus the layer's shift. Layers 0 and 1 hold only the stage's own kinds.
struct LayerCodes {
    int32_t firstCode;
    int32_t kindShift;
};
constexpr LayerCodes kLayerCodes[kEnemyLayers] = {
    {0, 24}, {32, -8}, {64, -64}, {112, -112}, {160, -160}, {208, -208}, {1000, -1000}};

// What a layer sets on a new enemy beyond its initial values.
void applyLayerSettings(Enemy& e, int layer) {
    switch (layer) {
        case 0:
        case 1:
            e.hitClass = 0;  // the stage's controllers and backdrops
            break;
        case 3:
            e.shadowOffset = -1;
            break;
        case 4:
        case 5:
            e.shadowUsesStageAlpha = 1;
            break;
        case 6:
            // Decoration at 99 %: it collides with nothing until its kind scales it to 100.
            e.scalePercent = 99.0;
            e.shadowUsesStageAlpha = 1;
            e.hitClass = 0;
            break;
        default:
            break;
    }
}

bool isLinked(const Enemy* other) {
    // States 1 (just spawned) and 2 keep a link; any other state, or no enemy at all, breaks it.
    return other != nullptr && (other->state == 1 || other->state == 2);
}

const Enemy* linkedEnemy(int16_t slot) {
    // A slot outside the table, such as -1, yields null, so the link counts as broken.
    return slot >= 0 && slot < kEnemySlots ? &enemies[slot] : nullptr;
}

}  // namespace

DecodedKindCode decodeKindCode(int32_t kindCode) {
    if (kindCode < 0) return {-1, 0};
    // The search runs down from the top layer to the first layer whose firstCode is not above the
    // code. For example, code 40 stops at layer 1 (firstCode 32) and gives kind 40 - 8 = 32. Code
    // 10 reaches layer 0 and gives kind 34.
    int layer = kEnemyLayers - 1;
    while (kindCode < kLayerCodes[layer].firstCode)
        --layer;
    return {layer, kindCode + kLayerCodes[layer].kindShift};
}

Enemy* spawnEnemy(int32_t& kindCode, int16_t startOffset) {
    const DecodedKindCode decoded = decodeKindCode(kindCode);
    if (decoded.layer < 0) return nullptr;
    kindCode = decoded.kind;
    const EnemyLayerRange range = kEnemyLayerRanges[decoded.layer];
    const int end = range.firstSlot + range.slotCount;
    // A negative startOffset counts as 0; no slot at or past the layer's end is ever tried.
    for (int slot = range.firstSlot + std::max<int>(startOffset, 0); slot < end; ++slot) {
        Enemy& e = enemies[slot];
        if (e.state != 0) continue;
        initEnemy(e);
        e.state = 1;
        int16_t& count = game.enemyTables.layerCount[decoded.layer];
        // The fill mark only rises. For example, spawning into slot 95 while the mark is 90 lifts
        // it to 96, so the frame walk reaches the new enemy.
        count = std::max(count, static_cast<int16_t>(slot + 1));
        applyLayerSettings(e, decoded.layer);
        return &e;
    }
    return nullptr;
}

Enemy* spawnEnemyAt(const EnemySpawnBlock& block, int16_t startOffset) {
    int32_t kind = block.kindCode;
    Enemy* e = spawnEnemy(kind, startOffset);
    if (e == nullptr) return nullptr;
    e->kind = kind;
    e->x = block.x;
    e->y = block.y;
    e->imageIndex = block.imageIndex;
    // C++ % keeps the sign of the angle, so -100 stays -100 here.
    e->drawAngle = static_cast<int16_t>(block.angle % 1024);
    e->direction = e->drawAngle;
    e->mapColumn = block.mapColumn;
    e->mapRow = block.mapRow;
    e->entryEdge = block.entryEdge;
    e->placedFromMap = block.placedFromMap;
    e->visibleMargin = 32;
    if (block.parent != nullptr) {
        // Any earlier child of the parent is overwritten by this enemy.
        e->parent = block.parent->slotIndex;
        e->hasParent = 1;
        block.parent->child = e->slotIndex;
        block.parent->hasChild = 1;
    }
    return e;
}

void resetEnemyLayerCounts() {
    for (int layer = 0; layer < kEnemyLayers; ++layer)
        game.enemyTables.layerCount[layer] = kEnemyLayerRanges[layer].firstSlot;
}

int16_t countEnemies(int16_t layerFirstSlot, int16_t maxState, int16_t kind, uint8_t matchY,
                     int16_t tolerance, double yValue) {
    if (matchY > 1) return 0;
    int layer = 0;
    for (int i = 0; i < kEnemyLayers; ++i) {
        // If several layers match, the last one wins; if none matches, layer 0 is used.
        if (kEnemyLayerRanges[i].firstSlot == layerFirstSlot) layer = i;
    }
    int16_t count = 0;
    for (int slot = kEnemyLayerRanges[layer].firstSlot; slot < game.enemyTables.layerCount[layer];
         ++slot) {
        const Enemy& e = enemies[slot];
        if (e.state < 2 || e.state > maxState || e.kind != kind) continue;
        // The test is inclusive: a distance exactly equal to tolerance still counts.
        if (matchY == 1 && std::abs(e.y - yValue) > tolerance) continue;
        ++count;
    }
    return count;
}

void updateEnemyLinks(Enemy& e) {
    if (e.hasParent == 1 && !isLinked(linkedEnemy(e.parent))) e.hasParent = 0;
    if (e.hasChild == 1 && !isLinked(linkedEnemy(e.child))) e.hasChild = 0;
}
