// Test fixture for the shared enemy kinds: the enemy world with a kind spawned by its number in
// the ordinary enemy layer, the image set chosen, and the enemy bullets counted.
#pragma once

#include "enemies/enemy_world.h"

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
        resetItems();
        seedRandom(1);
    }

    // Layer 2 takes kind = code - 64.
    static Enemy& spawnKind(int32_t kind, double x, double y, int32_t heading = 512,
                            int16_t variant = 0) {
        return spawn(64 + kind, x, y, heading, variant);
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

    // Runs enemy frames until the enemy leaves state 2 or the frame budget runs out; calls
    // observe(frame) after every frame.
    template <typename Observe>
    static void flyWhileActive(const Enemy& e, int frames, Observe observe) {
        for (int frame = 0; frame < frames && e.state == 2; ++frame) {
            enemyFrame();
            observe(frame);
        }
    }
};
