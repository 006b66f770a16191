// Test fixture: a running stage with the ship alive, and the player's part of the game frame
// run in its frame order, with the shot, bomb and direction inputs held as asked.
#pragma once

#include <gtest/gtest.h>

#include "input/buttons.h"
#include "input/input.h"
#include "input/replay.h"
#include "player/player.h"
#include "player/shot_hits.h"
#include "player/shots.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "shell/temp_game_folder.h"
#include "world/math/angles.h"
#include "world/math/trig_tables.h"

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        buildTrigTables();
        game.play.stage = 1;
        game.scene.sceneFrame = 100;
        resetShots();
    }

    static int32_t& counter(int gameButton) { return game.input.gameButtonHeld[gameButton]; }
    static void hold(int32_t& held, bool down) { held = down ? held + 1 : 0; }

    // The player's steps of one game frame; the game buttons count as held (or not) on that
    // frame, as the frame byte drives them.
    void frame() {
        hold(counter(kGameShot), shotHeld);
        hold(counter(kGameBomb), bombHeld);
        for (int direction = kGameLeft; direction <= kGameDown; ++direction) {
            hold(counter(direction), directionHeld[direction]);
        }
        updatePlayerTimers();
        updateShots();
        updatePlayer();
        updateDeathExplosion();
        if (game.ship.controlMode != 2) updateCamera();
        if (game.ship.playerAlive == 1) updateWeapons();
        updatePlayerAnimation();
        game.scene.sceneFrame = advanceFrameCounter(game.scene.sceneFrame);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }

    // Frames from releasing the shot input until the beam head in the slot ends.
    int framesToEndAfterRelease(int head) {
        shotHeld = false;
        for (int f = 1; f < 60; ++f) {
            frame();
            if (game.ship.shots.state[head] != kShotActive) return f;
        }
        return -1;
    }

    static void arm(int pod, int16_t kind, int16_t level) {
        game.play.values.weaponKind[pod] = kind;
        game.play.values.weaponLevel[pod] = level;
    }
    // Shots of a kind in a slot range that were spawned on the last frame or fly.
    static int countShots(int32_t kind, int first = 0, int last = kShotSlots - 1) {
        int count = 0;
        for (int slot = first; slot <= last; ++slot) {
            const ShotTable& s = game.ship.shots;
            count += s.state[slot] != kShotFree && s.kind[slot] == kind;
        }
        return count;
    }
    static int countSpawned(int32_t kind) {
        int count = 0;
        for (int slot = 0; slot < kShotSlots; ++slot) {
            count +=
                game.ship.shots.state[slot] == kShotSpawned && game.ship.shots.kind[slot] == kind;
        }
        return count;
    }

    bool shotHeld = false;
    bool bombHeld = false;
    bool directionHeld[4] = {};
};
