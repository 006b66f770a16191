// Enemies the runner places by kind code on chosen frames, to look at and test enemies before
// any stage places them: "--spawn FRAME:CODE:X:Y[:ANGLE[:IMAGE]]".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Placed once `frame` frames have been presented, like a script event; only a running stage
// keeps it (every stage entry and restart empties the enemy table).
struct EnemyPlacement {
    int frame = 0;
    int32_t kindCode = 0;
    double x = 0.0;  // world coordinates: x -320..320 toward the top of the upright picture
    double y = 0.0;  // y -400..400 toward its right
    int32_t angle = 0;
    int16_t imageIndex = 0;  // the variant a map cell's event number would give
};

// false with a message on a malformed value.
bool parseEnemyPlacement(const std::string& text, EnemyPlacement& placement, std::string& error);

// Spawns the placement through the enemy spawner, as the map would with no edge to enter from;
// false when its layer is full.
bool placeEnemy(const EnemyPlacement& placement);
