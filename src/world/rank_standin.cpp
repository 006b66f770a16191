// Stand-in until scoring and rank are built: the rank stays where it is.
#include "world/rank.h"

void updateRankClock() {}
