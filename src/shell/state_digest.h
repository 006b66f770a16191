// A fingerprint of the game state and the name of the scene running, for tools that compare
// or report runs (the runner's state printout, replay checks).
#pragma once

#include <cstdint>

// A 64-bit hash over the bytes of every table the game frame updates. Two runs that played
// alike give the same digest; the first frame whose digests differ is where they parted.
// Every record is value-initialised, so padding bytes are zero and hash alike.
uint64_t stateDigest();

// "logo", "title", "loading", "stage", "pause", "ending", "gameover" or "gameend".
const char* sceneName();
