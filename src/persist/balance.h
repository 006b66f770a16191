// The tuning table of difficulty and rank, and its file "data/balance.txt".
#pragma once

#include <cstdint>

constexpr int kBalanceDifficulties = 4;
constexpr int kBalanceValues = 6;

// balanceTable[difficulty][index]; read by the balance formulas of scoring and enemy fire.
extern int32_t balanceTable[kBalanceDifficulties][kBalanceValues];

// The defaults, then the file's values over them. Block b of the file holds its four values
// (EASY..INSANE) on lines 6b + 1 .. 6b + 4; other lines are titles. A missing file keeps the
// defaults, and so do the values of lines past the end of a short file.
void loadBalance();

// The leading integer of a line as atoi reads it: white space skipped, a sign, digits up to the
// first other character; 0 without a number. Values beyond 32 bits stop at the int32 limits.
int32_t leadingInteger(const char* line);
