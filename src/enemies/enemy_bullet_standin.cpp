// Stand-in until the enemy bullets are built: firing drops every request.
#include "enemies/enemy_bullet.h"

EnemyBullet* fireBullet(int32_t, double, double, double, double, int16_t) {
    return nullptr;
}
