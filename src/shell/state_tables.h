// The game state as plain bytes: every table the game frame updates, listed once, so that the
// state digest hashes exactly what a copy of the state restores.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

struct StateTable {
    void* bytes;
    size_t size;
};

// GameGlobals first, then the tables that live beside it: the random generator, the enemy,
// part and bullet tables and the missiles. A new table of play adds its line to this list.
std::span<const StateTable> gameStateTables();

// What a copy of the whole state takes: every table's bytes back to back.
size_t gameStateBytes();

// Copies the state into `to` (gameStateBytes() of room) and back. A restored state plays on
// exactly as the copied one would have: the same random numbers, spawns and hits.
void copyGameState(uint8_t* to);
void restoreGameState(const uint8_t* from);
