// Stand-in until the enemy-bullet table is built: an empty step.
#include "shell/frame_steps.h"

void updateEnemyBullets() {}
