/*
 * The state wraps modulo 2^32 through unsigned overflow; each result is bits 16 to 30.
 */
#include "world/math/random.h"

RandomState randomState;

void seedRandom(uint32_t seed) {
    randomState.state = seed;
}

int32_t nextRandom() {
    randomState.state = randomState.state * 214013u + 2531011u;
    return static_cast<int32_t>((randomState.state >> 16) & 0x7fff);
}
