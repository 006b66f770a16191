// Tests enemy code makes before it fires: too close to the player, or muzzle not well inside
// the screen yet.
#pragma once

#include <cstdint>

// Closer than 64 pixels to the player, or further left than the player's weapons reach.
bool fireSuppressedNearPlayer(double x, double y);
// The scene is younger than 128 frames or the muzzle is within inset pixels of a screen edge.
bool fireBlocked(double x, double y, int16_t inset);
