// Stand-in until the missiles are built: an empty step.
#include "shell/frame_steps.h"

void updateMissiles() {}
