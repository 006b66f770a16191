// The stage's bullets as rows: how big they hit, which images they cycle through and how they
// fly. Orbs start slow and gather speed; heavy shells shed speed as they spread; the rest fly
// straight. The hit circles are kept smaller than the glow so that a near miss looks near.
#include "audio/sound.h"
#include "enemies/enemy_bullet.h"
#include "shell/game_globals.h"
#include "stages/stage10/stage10.h"
#include "stages/stage_rules.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int kShotSound = 18;
constexpr int32_t kFollowsRank = 100;

struct BulletRow {
    int32_t kind;
    int16_t radius;
    int16_t firstFrame;
    int16_t frames;
    double speedChange;  // per frame, until the bound
    double speedBound;   // as a multiple of the launch speed
};

constexpr BulletRow kBullets[] = {
    {16, 6, 0, 12, 0.0, 1.0},     // aimed shot
    {17, 14, 0, 4, 0.012, 2.2},   // orb: gathers speed
    {18, 10, 0, 12, -0.01, 0.6},  // heavy shell: slows as it spreads
    {19, 6, 0, 12, 0.0, 1.0},     // stream shot
    {20, 6, 0, 12, 0.004, 1.5},   // ion shot
    {21, 6, 0, 12, 0.0, 1.0},     // spiral stream
    {22, 7, 0, 12, 0.006, 1.6},   // aimed shot of the emitters
    {23, 8, 0, 12, -0.004, 0.7},  // ring shell
    {24, 14, 0, 4, 0.01, 1.8},    // heavy orb
};

const BulletRow& rowOf(const EnemyBullet& b) {
    for (const BulletRow& row : kBullets) {
        if (row.kind == b.kind) return row;
    }
    return kBullets[0];
}

void flyBullet(EnemyBullet& b) {
    const BulletRow& row = rowOf(b);
    if (b.state == kStateSpawned) {
        // Its speed follows the difficulty and the rank.
        b.speed = bulletSpeed(b.speed, kFollowsRank, game.play.values.rank);
        velocityFromHeading(b.direction, b.speed, b.velocityX, b.velocityY);
        requestEffect(kShotSound);
        b.hitRadius[0] = row.radius;
        b.hitOffsetX[0] = 0;
        b.hitOffsetY[0] = 0;
        b.state = kStateActive;
        b.workReal1 = b.speed;  // the launch speed bounds the change
        b.animFrame = row.firstFrame;
        return;
    }
    if (b.state == kStateDestroyed) {
        bulletEndAnimation(b);
        return;
    }
    if (b.state != kStateActive) return;
    if (row.speedChange != 0.0) {
        const double bound = b.workReal1 * row.speedBound;
        const double next = b.speed + row.speedChange * b.workReal1;
        b.speed = row.speedChange > 0.0 ? (next < bound ? next : bound)
                                        : (next > bound ? next : bound);
        velocityFromHeading(b.direction, b.speed, b.velocityX, b.velocityY);
    }
    b.x += b.velocityX;
    b.y += b.velocityY;
    if (b.age % 3 == 0)
        b.animFrame = static_cast<int32_t>(row.firstFrame + (b.age / 3) % row.frames);
}

}  // namespace

void stage10Bullet16(EnemyBullet& b) {
    flyBullet(b);
}
void stage10Bullet17(EnemyBullet& b) {
    flyBullet(b);
}
void stage10Bullet18(EnemyBullet& b) {
    flyBullet(b);
}
void stage10Bullet19(EnemyBullet& b) {
    flyBullet(b);
}
void stage10Bullet20(EnemyBullet& b) {
    flyBullet(b);
}
void stage10Bullet21(EnemyBullet& b) {
    flyBullet(b);
}
void stage10Bullet22(EnemyBullet& b) {
    flyBullet(b);
}
void stage10Bullet23(EnemyBullet& b) {
    flyBullet(b);
}
void stage10Bullet24(EnemyBullet& b) {
    flyBullet(b);
}
