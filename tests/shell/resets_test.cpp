/*
 * Tests of the reset steps. newGameReset gives the start values and clears hold counters but keeps
 * the difficulty. stageStartReset brings back the stage-start snapshot only for a plain retry, and
 * in every case rewrites the snapshot and the ship's death and shadow fields. resetEntityTables
 * stops the shake and the stage end. Each test first rebuilds the whole game with resetGameState,
 * so no test sees another's values.
 */
#include "shell/resets.h"

#include <gtest/gtest.h>

#include "shell/temp_game_folder.h"

namespace {

// Differs from the defaults in every field expectValues compares, so any field a reset misses
// shows up.
GameValues midGameValues() {
    GameValues v;
    v.score = 4321;
    v.livesStock = 1;
    v.bombs = 0;
    v.rank = 55;
    v.weaponKind[1] = 2;
    v.weaponLevel[1] = 4;
    return v;
}

// Differs from both midGameValues and the defaults, so a restored snapshot can be told apart from
// either.
GameValues stageStartValues() {
    GameValues v;
    v.score = 1000;
    v.livesStock = 2;
    v.bombs = 1;
    v.rank = 20;
    v.weaponLevel[0] = 3;
    return v;
}

// Only these fields are compared; other weapon slots go unchecked.
void expectValues(const GameValues& actual, const GameValues& expected) {
    EXPECT_EQ(actual.score, expected.score);
    EXPECT_EQ(actual.livesStock, expected.livesStock);
    EXPECT_EQ(actual.bombs, expected.bombs);
    EXPECT_EQ(actual.rank, expected.rank);
    EXPECT_EQ(actual.weaponKind[1], expected.weaponKind[1]);
    EXPECT_EQ(actual.weaponLevel[0], expected.weaponLevel[0]);
    EXPECT_EQ(actual.weaponLevel[1], expected.weaponLevel[1]);
}

}  // namespace

TEST(Resets, NewGameResetGivesStartValuesAndClearsHoldCounters) {
    resetGameState();
    game.play.values = midGameValues();
    game.play.livesShown = 1;
    game.play.smallBonusCount = 4;
    game.ship.playerAlive = 0;
    game.ship.tiltFrame = 3;
    game.input.keyHeld[44] = 500;
    game.input.padHeld[4] = 500;
    game.play.difficulty = 3;

    newGameReset();

    // The default-constructed values are the start values; the next two lines fix them at 3 lives
    // and 3 bombs.
    expectValues(game.play.values, GameValues{});
    EXPECT_EQ(game.play.values.livesStock, 3);
    EXPECT_EQ(game.play.values.bombs, 3);
    EXPECT_EQ(game.play.livesShown, 3);
    EXPECT_EQ(game.play.smallBonusCount, 0);
    EXPECT_EQ(game.ship.playerAlive, 1);
    EXPECT_EQ(game.ship.tiltFrame, 22);
    EXPECT_EQ(game.input.keyHeld[44], 0);
    EXPECT_EQ(game.input.padHeld[4], 0);
    EXPECT_EQ(game.play.difficulty, 3);  // a continue keeps the difficulty
}

// The restart rule: the values a stage is re-entered with after newGameReset.
TEST(Resets, StageEntryRestoresTheSnapshotOnlyForAPlainRetry) {
    struct Case {
        const char* name;
        uint8_t continueUsed;
        uint8_t retryStage;
        bool snapshotRestored;
    };
    // Only continueUsed 0 with retryStage 1 restores; every other pair keeps the defaults
    // newGameReset left.
    const Case cases[] = {{"RESTART", 0, 1, true},
                          {"CONTINUE", 1, 1, false},
                          {"next stage", 0, 0, false},
                          {"continue into another stage", 1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetGameState();
        game.play.stageStartSnapshot = stageStartValues();
        game.play.values = midGameValues();
        // Runs before the flags are set, so the mid-game values are gone and a non-restoring entry
        // shows defaults.
        newGameReset();
        game.play.continueUsed = c.continueUsed;
        game.play.retryStage = c.retryStage;
        // Set away from what the stage entry gives, so every case, restoring or not, proves these
        // are reset.
        game.ship.deathTimer = 50;
        game.ship.shipShadowScale = 1.0;  // as the ending leaves them
        game.ship.shipShadowOffset = 20;

        stageStartReset();

        const GameValues expected = c.snapshotRestored ? stageStartValues() : GameValues{};
        expectValues(game.play.values, expected);
        // The snapshot is rewritten with the entry values: RESTART keeps score 1000, the other
        // cases get defaults.
        expectValues(game.play.stageStartSnapshot, expected);
        EXPECT_EQ(game.play.livesShown, expected.livesStock);
        EXPECT_EQ(game.ship.deathTimer, 0);
        EXPECT_DOUBLE_EQ(game.ship.shipShadowScale, 0.6);
        EXPECT_EQ(game.ship.shipShadowOffset, 64);
    }
}

TEST(Resets, EntityResetStopsTheShakeAndTheStageEndAndLowersLayerFive) {
    resetGameState();
    game.shake = ShakeState{1, 3, 16, 8, 4, -4};
    game.map.stageEndCounter = 1000;
    game.map.layer5OnTop = 1;
    resetEntityTables();
    EXPECT_EQ(game.map.layer5OnTop, 0);
    EXPECT_EQ(game.shake.active, 0);
    EXPECT_EQ(game.shake.amplitude, 0);
    EXPECT_EQ(game.shake.shakeX, 0);
    EXPECT_EQ(game.map.stageEndCounter, 0);
}
