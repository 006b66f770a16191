// Taking enemy slots by kind code: layers, kinds, start offsets, full layers and the block.
#include <cmath>

#include "enemies/enemy_world.h"

namespace {

using EnemySpawnTest = EnemyWorldTest;

// spawnEnemy rewrites the code it is given into the kind within its layer, as the table shows: 999
// becomes layer 5, kind 791 (999 - 208), and 1022 becomes layer 6, kind 22. The rows show the hit
// class, shadow alpha and scale each layer sets.
TEST_F(EnemySpawnTest, KindCodeNamesLayerKindAndTheLayersOwnSettings) {
    struct Case {
        int32_t code;
        int layer;
        int32_t kind;
        int16_t hitClass;
        int16_t shadowOffset;
        uint8_t stageShadowAlpha;
        double scale;
    };
    const Case cases[] = {
        {0, 0, 24, 0, -1, 0, 100.0},       {31, 0, 55, 0, -1, 0, 100.0},
        {32, 1, 24, 0, -1, 0, 100.0},      {64, 2, 0, 2, -1, 0, 100.0},
        {87, 2, 23, 2, -1, 0, 100.0},      {112, 3, 0, 2, -1, 0, 100.0},
        {160, 4, 0, 2, -1, 1, 100.0},      {208, 5, 0, 2, -1, 1, 100.0},
        {999, 5, 791, 2, -1, 1, 100.0},    {1022, 6, 22, 0, -1, 1, 99.0},
        {4094, 6, 3094, 0, -1, 1, 99.0},
    };
    for (const Case& c : cases) {
        // Copied because spawnEnemy overwrites its code argument.
        int32_t code = c.code;
        Enemy* e = spawnEnemy(code, 0);
        ASSERT_NE(e, nullptr) << "code " << c.code;
        EXPECT_EQ(code, c.kind) << "code " << c.code;
        // Only the layer's first slot is expected, because each case frees its slot at the end.
        EXPECT_EQ(e->slotIndex, kEnemyLayerRanges[c.layer].firstSlot) << "code " << c.code;
        EXPECT_EQ(e->state, 1);
        EXPECT_EQ(e->hitClass, c.hitClass) << "code " << c.code;
        EXPECT_EQ(e->shadowOffset, c.shadowOffset) << "code " << c.code;
        EXPECT_EQ(e->shadowUsesStageAlpha, c.stageShadowAlpha) << "code " << c.code;
        EXPECT_EQ(e->scalePercent, c.scale) << "code " << c.code;
        // Freeing the slot lets the next case of the same layer take the first slot again.
        e->state = 0;
    }
    // A negative code takes no slot.
    int32_t negative = -1;
    EXPECT_EQ(spawnEnemy(negative, 0), nullptr);
}

// The second argument is an offset within the layer: offset 70 gives slot 250, and the layer's
// fill count becomes one past it (251).
TEST_F(EnemySpawnTest, StartOffsetsFullLayersAndTheFillMark) {
    const EnemyLayerRange layer2 = kEnemyLayerRanges[2];
    int32_t code = 64;
    Enemy* e = spawnEnemy(code, 70);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->slotIndex, 250);
    EXPECT_EQ(game.enemyTables.layerCount[2], 251);
    e->state = 0;
    // Reset because the previous call turned 64 into kind 0.
    code = 64;
    EXPECT_EQ(spawnEnemy(code, 0)->slotIndex, layer2.firstSlot);  // lowest free at the offset
    EXPECT_EQ(game.enemyTables.layerCount[2], 251);                 // freeing never lowers it
    code = 64;
    EXPECT_EQ(spawnEnemy(code, 100), nullptr);  // past the layer's last slot

    // State 2 marks every slot of layer 2 as taken.
    for (int slot = layer2.firstSlot; slot < layer2.firstSlot + layer2.slotCount; ++slot)
        enemies[slot].state = 2;
    code = 64;
    EXPECT_EQ(spawnEnemy(code, 0), nullptr);  // full, though the other layers have room
    // Code 112 belongs to layer 3, so it still finds a slot.
    code = 112;
    EXPECT_NE(spawnEnemy(code, 0), nullptr);
}

TEST_F(EnemySpawnTest, BlockIsCopiedAndParentsLinkBothWays) {
    game.play.values.rank = 333;
    Enemy& parent = spawn(kInertCode, 1.0, 2.0);
    // The angle -1100 becomes -76 because C++'s % keeps the sign of the dividend: -1100 % 1024 =
    // -76.
    EnemySpawnBlock block{160, 10.5, -20.25, 7, -1100, 12, 3, -1, 1, &parent};
    Enemy* child = spawnEnemyAt(block, 0);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->kind, 0);
    EXPECT_EQ(child->x, 10.5);
    EXPECT_EQ(child->y, -20.25);
    EXPECT_EQ(child->imageIndex, 7);
    EXPECT_EQ(child->drawAngle, -76);  // the remainder keeps the sign
    EXPECT_EQ(child->direction, -76.0);
    EXPECT_EQ(child->mapColumn, 12);
    EXPECT_EQ(child->mapRow, 3);
    EXPECT_EQ(child->entryEdge, -1);
    EXPECT_EQ(child->placedFromMap, 1);
    EXPECT_EQ(child->visibleMargin, 32);
    EXPECT_EQ(child->rankAtSpawn, 333);
    EXPECT_EQ(child->parent, parent.slotIndex);
    EXPECT_EQ(child->hasParent, 1);
    EXPECT_EQ(parent.child, child->slotIndex);
    EXPECT_EQ(parent.hasChild, 1);

    // The child drops its parent link once the parent is in state 3, but the parent keeps its
    // child flag because the child is still alive.
    parent.state = 3;  // destroyed: no longer a link
    updateEnemyLinks(*child);
    updateEnemyLinks(parent);
    EXPECT_EQ(child->hasParent, 0);
    EXPECT_EQ(parent.hasChild, 1);
}

TEST_F(EnemySpawnTest, CountEnemiesByLayerStateKindAndRow) {
    for (double y : {0.0, 10.0, 50.0}) {
        Enemy& e = spawn(kInertCode, 0.0, y);
        e.state = 2;
    }
    // It is in state 1, so it is not counted.
    spawn(kInertCode, 0.0, 0.0);          // still spawned (state 1): not counted
    spawn(kInertCode + 1, 0.0, 0.0).state = 2;  // another kind
    const int16_t layer2 = kEnemyLayerRanges[2].firstSlot;
    EXPECT_EQ(countEnemies(layer2, 4, 16, 0, 0, 0.0), 3);
    EXPECT_EQ(countEnemies(layer2, 4, 16, 1, 10, 0.0), 2);
    EXPECT_EQ(countEnemies(layer2, 4, 16, 2, 10, 0.0), 0);
    EXPECT_EQ(countEnemies(layer2, 1, 16, 0, 0, 0.0), 0);
    // Layer 3 holds none of these enemies.
    EXPECT_EQ(countEnemies(kEnemyLayerRanges[3].firstSlot, 4, 16, 0, 0, 0.0), 0);
}

}  // namespace
