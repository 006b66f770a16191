// The stage map's progress flags that the game frame and the stage loop read.
#pragma once

#include <cstdint>

struct MapState {
    int32_t stageEndCounter = 0;  // 0 → 1 → 3..399 → 1000 at the end of a stage
    uint8_t groundMode = 0;       // background tiles lie under the low enemy layers
    uint8_t layer5OnTop = 0;      // enemy layer 5 is drawn over the ship
    double scrollSpeed = -1.0;    // added to the scroll position each frame; negative = forward
};
