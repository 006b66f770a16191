// Stand-in until the beams, trails, rail shots, missiles, stopping shots and debris carriers
// are built: such a bullet is freed before it moves, so it never fills the table.
#include "enemies/enemy_bullet.h"
#include "enemies/kinds/bullet_kinds.h"

void unbuiltBulletKind(EnemyBullet& bullet, const BulletKindRow&) {
    bullet.state = 0;
}
