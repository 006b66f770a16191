// Stand-in until the missiles are built: an empty step and no missiles.
#include "shell/frame_steps.h"
#include "world/missiles/missiles.h"

void updateMissiles() {}

int32_t countLiveMissiles() {
    return 0;
}
