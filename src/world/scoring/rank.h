// The rank that raises enemy fire as a game goes on: a clock that creeps it upward, and the
// raise for each weapon power-up.
#pragma once

#include <cstdint>

constexpr int16_t kRankMax = 1000;

// Once per game frame from the scroll step: every 250th scene frame the rank moves 1 toward
// its maximum.
void updateRankClock();

// Adds to the rank, capped at its maximum.
void raiseRank(int16_t amount);
