// Stand-in until the stages have their own bullet kinds: such a bullet is freed before it moves.
#include "enemies/enemy_bullet.h"
#include "stages/stage_bullets.h"

void updateStageBullet(EnemyBullet& bullet) {
    bullet.state = 0;
}
