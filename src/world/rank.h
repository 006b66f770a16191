// The rank that raises enemy fire as a game goes on.
#pragma once

// Once per game frame from the scroll step: the rank creeps toward its maximum.
void updateRankClock();
