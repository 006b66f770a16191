// Test fixture: the entity world with the enemy table and effects empty too, and helpers that
// place enemies, parts and player shots directly.
#pragma once

#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "enemies/enemy_spawn.h"
#include "enemies/enemy_update.h"
#include "shell/frame_steps.h"
#include "support/entity_world.h"
#include "world/effects/effects.h"
#include "world/scoring/items.h"

// Kind code 80 gives layer 2 and kind 16, a kind without a routine: the enemy stays exactly as
// a test sets it up.
constexpr int32_t kInertCode = 80;
constexpr int kInertLayer = 2;
constexpr int32_t kInertPartKind = 9;  // a part kind without a routine

// Past the scene's first frames, so enemies may fire; over an empty map of 100 x 35 cells.
class EnemyWorldTest : public EntityWorldTest {
protected:
    void SetUp() override {
        EntityWorldTest::SetUp();
        game.scene.sceneFrame = 200;
        game.map.mapWidth = 100;
        game.map.mapHeight = 35;
        resetAllEnemies();
        resetEnemyLayerCounts();
        clearEffects();
        resetItems();
    }

    static Enemy& spawn(int32_t code, double x, double y, int32_t angle = 0, int16_t image = 0) {
        EnemySpawnBlock block{};
        block.kindCode = code;
        block.x = x;
        block.y = y;
        block.angle = angle;
        block.imageIndex = image;
        Enemy* e = spawnEnemyAt(block, 0);
        EXPECT_NE(e, nullptr);
        return *e;
    }

    // An active, shootable enemy with one hit circle, drawn on screen from its first frame.
    static Enemy& target(double x, double y, int32_t hitPoints, int16_t radius = 16) {
        Enemy& e = spawn(kInertCode, x, y);
        e.state = 2;
        e.hitPoints = e.maxHitPoints = hitPoints;
        e.scoreValue = 500;
        e.hitRadius[0] = radius;
        e.removeMargin = 64;
        return e;
    }

    // A part of kind 9 (no routine) listed in the owner's parts, active and attached at the
    // owner's position plus (localX, localY).
    static EnemyPart& bodyPart(Enemy& owner, int16_t listIndex, int16_t radius, double localX = 0,
                               double localY = 0);

    // One frame of the enemy layers, in the game frame's order.
    static void enemyFrame() {
        for (int layer : {0, 1, 2, 3, 6, 4, 5})
            updateEnemyLayer(layer);
    }

    // A player shot of one circle in slot `slot`, live this frame.
    static void placeShot(int slot, double x, double y, int32_t damage, int16_t radius = 4,
                          bool projectile = true);
    // A beam from (startX, startY) to (endX, endY); kind 8 is the homing (BLUE) beam.
    static void placeBeam(int slot, double startX, double startY, double endX, double endY,
                          int16_t width, int32_t damage, int32_t kind = 5);

    static int liveEffectsOfKind(int32_t kind);
    static int liveItems(int32_t kind);
};
