/*
 * Helpers shared by the stage's ships, bosses and their parts. Hulls move by heading and speed
 * while riding the scrolling ground, and sink by fading until freed. Guns fire centred fans that
 * stop when the muzzle is blocked and widen with rank. Parts read their owning hull's phase and
 * firing state through partOwner, with a fallback when the hull is gone.
 */
#include "stages/stage04/naval.h"

#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage_rules.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"

void sail(Enemy& e) {
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    e.x += e.velocityX;
    e.y += e.velocityY;
    moveWithGround(e.x);
}

// Returns true once the hull is freed, whether it has faded to zero or is entirely outside.
bool sinkAway(Enemy& e, int16_t fadeStep) {
    moveWithGround(e.x);
    e.blendMode = 2;
    e.blendParam = static_cast<int16_t>(e.blendParam - fadeStep);
    e.shadowOffset = -1;
    if (e.blendParam > 0 && !removeWhenAllOutside(e)) return false;
    e.state = kStateFree;
    return true;
}

int fireFanUnlessBlocked(int32_t kind, double x, double y, double speed, double angle, int count,
            double spread) {
    if (fireBlocked(x, y, kMuzzleInset)) return 0;
    int fired = 0;
    // Centred on angle: 5 shots 20 apart around 100 go at 60, 80, 100, 120 and 140; the count
    // returned is how many were actually created.
    const double first = angle - spread * (count - 1) / 2.0;
    for (int i = 0; i < count; ++i) {
        if (fireBullet(kind, x, y, speed, first + spread * i, kShotMargin) != nullptr) ++fired;
    }
    return fired;
}

// Two more shots per full 500 of rank: 499 adds none, 1000 adds four.
int fanWidth(int base, int32_t rank) {
    constexpr int32_t kRankPerPair = 500;
    return base + 2 * (rank / kRankPerPair);
}

int32_t hullPhase(const EnemyPart& p, int32_t absent) {
    const Enemy* hull = partOwner(p);
    return hull != nullptr ? hull->workInt1 : absent;
}

bool hullGunsFree(const EnemyPart& p, int32_t firstPhase, int32_t lastPhase) {
    const Enemy* hull = partOwner(p);
    return hull != nullptr && hull->state == kStateActive && hull->timeLimit > 0 &&
           hull->workInt1 >= firstPhase && hull->workInt1 <= lastPhase;
}

double aimAtShip(double x, double y) {
    return aimAngle(x, y, game.ship.playerX, game.ship.playerY);
}

void muzzleOf(const EnemyPart& p, double reach, double& x, double& y) {
    x = offsetX(p.x, reach, 0.0, p.drawAngle);
    y = offsetY(p.y, reach, 0.0, p.drawAngle);
}
