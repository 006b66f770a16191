// The game's one random generator. Replays repeat a game only because every random number
// comes from here, drawn in the fixed order of the game frame, from the same seed.
#pragma once

#include <cstdint>

// Plain record, so that a copy of it restores the sequence exactly.
struct RandomState {
    uint32_t state = 1;
};

extern RandomState randomState;

void seedRandom(uint32_t seed);
// Next value 0..32767 of the classic linear congruential sequence (x 214013 + 2531011).
int32_t nextRandom();
