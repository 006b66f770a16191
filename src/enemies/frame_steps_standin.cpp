// Stand-ins until the enemy and enemy-bullet tables are built: empty steps.
#include "shell/frame_steps.h"

void updateEnemyLayer(int) {}
void updateEnemyBullets() {}
