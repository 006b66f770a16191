// Stand-in until the enemy table is built: an empty step.
#include "shell/frame_steps.h"

void updateEnemyLayer(int) {}
