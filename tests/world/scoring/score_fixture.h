// Test helper: fresh game state and the default balance table, in an empty game folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "persist/balance.h"
#include "shell/game_globals.h"
#include "shell/temp_game_folder.h"
#include "world/math/trig_tables.h"

class ScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadBalance();  // no "data/balance.txt" here: the defaults
        buildTrigTables();
        freshGame();
    }

    // Start values, with effects on and every sound slot loaded so that requests are recorded.
    static void freshGame() {
        resetGameState();
        game.options.seVolume = 100;
        std::fill(std::begin(game.sound.soundHandles), std::end(game.sound.soundHandles), 1);
    }

    TempGameFolder folder;
};
