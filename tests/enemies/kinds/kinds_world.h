// Test fixture for the shared enemy kinds: the enemy world with a kind spawned by its number in
// the ordinary enemy layer or as the map places it, the image set chosen, and the enemy bullets
// and ground wrecks counted.
#pragma once

#include "enemies/enemy_world.h"
#include "world/effects/effects_state.h"

class KindsWorldTest : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        useLateSet(false);
    }

    // Every table empty again, for the next case of a table.
    static void clearTables() {
        resetAllEnemies();
        resetEnemyLayerCounts();
        resetAllParts();
        resetAllBullets();
        clearEffects();
        for (Wreck& w : game.fx.wrecks)
            w = Wreck{};
        resetItems();
        seedRandom(1);
    }

    // Layer 2 takes kind = code - 64.
    static Enemy& spawnKind(int32_t kind, double x, double y, int32_t heading = 512,
                            int16_t variant = 0) {
        return spawn(64 + kind, x, y, heading, variant);
    }

    // As the map places it: at the left edge of its cell, or entering at the right edge (-1).
    static Enemy& spawnFromMap(int32_t kind, double x, double y, int16_t entryEdge,
                               int16_t variant = 0) {
        Enemy& e = spawnKind(kind, x, y, 512, variant);
        e.placedFromMap = 1;
        e.entryEdge = entryEdge;
        return e;
    }

    // The early stages' builds, or the late stages' (kinds 5, 7 and 13 differ).
    static void useLateSet(bool late) { game.images.loadedSharedSet = late ? 1 : 0; }

    static void placeShip(double x, double y) {
        game.ship.playerX = x;
        game.ship.playerY = y;
    }

    // Enemy bullets fired and not yet freed, of one kind or (-1) of any.
    static int liveBullets(int32_t kind = -1) {
        int count = 0;
        for (const EnemyBullet& b : enemyBullets)
            count += b.state != 0 && (kind < 0 || b.kind == kind);
        return count;
    }

    static int liveWrecks(int32_t wreckKind) {
        int count = 0;
        for (const Wreck& w : game.fx.wrecks)
            count += w.state != 0 && w.wreckKind == wreckKind;
        return count;
    }
};
