// The tuning table of difficulty and rank, and its file "data/balance.txt".
#pragma once

#include <cstdint>

constexpr int kBalanceDifficulties = 4;
constexpr int kBalanceValues = 6;

// balanceTable[difficulty][index]; read by the balance formulas of scoring and enemy fire.
extern int32_t balanceTable[kBalanceDifficulties][kBalanceValues];

// Bounds every value keeps so that no balance formula overflows its 32 bits: the formulas
// multiply a value by a stage share (up to 100), an enemy mix (up to 100) or a fire base, and
// subtract two values. A hundred times the standard scale of 1000 keeps all of that far
// inside int32.
constexpr int32_t kLowestBalanceValue = 0;
constexpr int32_t kHighestBalanceValue = 100000;

// The defaults, then the file's values over them. Block b of the file holds its four values
// (EASY..INSANE) on lines 6b + 1 .. 6b + 4; other lines are titles; lines end in LF, CR LF or
// CR. A missing file keeps the defaults, and so do the values of lines past the end of a
// short file and values outside the bounds above (each of those is named on stderr).
void loadBalance();

// The leading integer of a line as atoi reads it: white space skipped, a sign, digits up to the
// first other character; 0 without a number. Values beyond 32 bits stop at the int32 limits.
int32_t leadingInteger(const char* line);
