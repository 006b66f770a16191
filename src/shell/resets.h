// The three resets that put the game state into a known state at a new game, a stage entry and
// a checkpoint restart.
#pragma once

// A new game and every restart: the player's per-game fields and the game values to their
// start values, and the hold counters to 0 so a key held while a game starts counts from 1.
void newGameReset();

// Every stage entry (from loadStage): the ship alive with its stage-start shadow. A restart of
// the same stage that did not come from CONTINUE gets the values the stage was first entered
// with; then the snapshot is taken.
void stageStartReset();

// Every stage entry and checkpoint restart (from restartAtCheckpoint): the stage-end counter,
// the layer-5-on-top flag and every entity table.
void resetEntityTables();
