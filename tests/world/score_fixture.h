// Test helper: fresh game state and the default balance table, in an empty game folder.
#pragma once

#include <gtest/gtest.h>

#include "persist/balance.h"
#include "shell/game_globals.h"
#include "shell/temp_game_folder.h"

class ScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = GameGlobals{};
        loadBalance();  // no "data/balance.txt" here: the defaults
    }
    TempGameFolder folder{{}};
};
