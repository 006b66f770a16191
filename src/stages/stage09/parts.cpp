// What the stage's unhittable parts share: they follow their owner and take its hits.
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
