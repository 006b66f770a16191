// The shootable missiles' table, as the rest of the game sees it.
#pragma once

#include <cstdint>

// Missiles in flight (records whose state is not 0).
int32_t countLiveMissiles();
