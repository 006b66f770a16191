// Wrecks: wreckage left on the ground by destroyed enemies, scrolling away with the map.
#pragma once

#include <cstdint>

#include "world/effects/effects_state.h"

// The first free wreck set up as the kind; nullptr when all 64 are in use.
Wreck* spawnWreck(int32_t wreckKind, double x, double y);
// Once per frame: each wreck set up, moved, faded, animated and drawn.
void updateWrecks();
void drawWreck(const Wreck& wreck);
void clearWrecks();
