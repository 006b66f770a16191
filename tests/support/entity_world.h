// Test fixture: a stage in play on a still map with the ship alive at its start position,
// empty bullet, part, missile and shot tables, and the default balance table.
#pragma once

#include <gtest/gtest.h>

#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "persist/balance.h"
#include "player/shot_table.h"
#include "player/shots.h"
#include "shell/game_globals.h"
#include "shell/temp_game_folder.h"
#include "world/math/random.h"
#include "world/math/trig_tables.h"
#include "world/missiles/missiles.h"

class EntityWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadBalance();  // no "data/balance.txt" here: the defaults
        buildTrigTables();
        resetGameState();
        seedRandom(1);
        game.play.stage = 1;
        game.map.scrollSpeed = 0.0;
        resetAllBullets();
        resetAllParts();
        resetShots();
        resetMissiles();
    }

    static ShipState& ship() { return game.ship; }
    // The ship cannot be hurt while it blinks; the bullets and missiles that touch it are spent.
    static void blinkShip() { game.ship.blinkTimer = 100; }
    static bool shipWasHit() { return game.ship.deathTimer != 0; }
    // The blast of a bomb, live in its shot slot, of the given radius at (x, y).
    static void liveBombBlastAt(double x, double y, int16_t radius) {
        ShotTable& s = game.ship.shots;
        s.state[kBombSlot] = kShotActive;
        s.kind[kBombSlot] = kShotBomb;
        s.hitByCircles[kBombSlot] = 1;
        s.x[kBombSlot] = x;
        s.y[kBombSlot] = y;
        s.hitRadius[kBombSlot][0] = radius;
    }

    TempGameFolder folder;
};
