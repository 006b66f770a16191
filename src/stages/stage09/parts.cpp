// What the stage's flyers and their unhittable parts share: how a flyer starts out, and how a
// part follows its owner and leaves the hits to it.
#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "stages/stage09/stage09.h"
#include "stages/stage_rules.h"

bool stage9FollowOwner(EnemyPart& p, double visibleMargin) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = visibleMargin;
        p.hitClass = 0;
        p.ownHitPoints = 0;
        p.state = kStateActive;
    }
    if (p.state == kStateDestroyed) p.state = kStateFree;
    if (p.state != kStateActive) return false;
    attachToOwner(p);
    return true;
}

void stage9SetUpFlyer(Enemy& e, const Stage9Flyer& flyer) {
    e.hitClass = flyer.hitClass;
    e.visibleMargin = flyer.visibleMargin;
    e.removeMargin = flyer.removeMargin;
    e.shadowOffset = flyer.shadowOffset;
    e.speed = flyer.speed;
    e.direction = 512;  // toward -x
}
