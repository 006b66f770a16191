/*
 * Test helpers that write enemy parts, player shots and beams straight into the world's tables,
 * and count live effects and items of a kind. The place helpers call the normal spawn routine
 * first and then overwrite fields, so a test gets a live object whatever the spawn routine sets by
 * default.
 */
#include "enemies/enemy_world.h"

#include <cmath>

#include "enemies/part_operations.h"
#include "player/shot_table.h"

// Takes a part slot through addPart with kind 9, then forces it active (state 2), attached and hit
// class 2. attachToOwner runs only after these fields are set, so the part's position comes from
// the owner plus the local offset.
EnemyPart& EnemyWorldTest::bodyPart(Enemy& owner, int16_t listIndex, int16_t radius,
                                    double localX, double localY) {
    const int16_t slot =
        addPart(0, listIndex, owner, kInertPartKind, nullptr, 0, localX, localY);
    // A negative slot means no part was taken, and the index below would then be invalid.
    EXPECT_GE(slot, 0);
    EnemyPart& p = enemyParts[slot];
    p.state = 2;
    p.attached = 1;
    p.hitClass = 2;
    p.ownHitPoints = 0;
    p.hitRadius[0] = radius;
    attachToOwner(p);
    return p;
}

void EnemyWorldTest::placeShot(int slot, double x, double y, int32_t damage, int16_t radius,
                               bool projectile) {
    spawnShot(kShotMain, 0, x, y, 0, 0.0, 0, slot);
    ShotTable& s = game.ship.shots;
    // Overwritten after spawnShot so the slot is live this frame and has only the given damage and
    // one circle.
    s.state[slot] = kShotActive;
    s.damage[slot] = damage;
    s.hitRadius[slot][0] = radius;
    s.hitOffsetX[slot][0] = 0.0;
    s.isProjectile[slot] = projectile ? 1 : 0;
}

void EnemyWorldTest::placeBeam(int slot, double startX, double startY, double endX, double endY,
                               int16_t width, int32_t damage, int32_t kind) {
    spawnShot(kind, 0, startX, startY, 0, 0.0, 0, slot);
    ShotTable& s = game.ship.shots;
    s.state[slot] = kShotActive;
    s.isBeam[slot] = 1;
    s.isProjectile[slot] = 0;
    s.damage[slot] = damage;
    s.hitRadius[slot][0] = width;
    s.laserStartX[slot] = startX;
    s.laserStartY[slot] = startY;
    s.laserEndX[slot] = endX;
    s.laserEndY[slot] = endY;
    // Length of the beam's segment, e.g. from (0, 0) to (30, 40) it is 50.
    s.laserLength[slot] = std::hypot(endX - startX, endY - startY);
}

int EnemyWorldTest::liveEffectsOfKind(int32_t kind) {
    int count = 0;
    for (const Effect& e : game.fx.effects)
        count += e.state != 0 && e.kind == kind;
    return count;
}

int EnemyWorldTest::liveItems(int32_t kind) {
    int count = 0;
    for (const Item& item : game.itemTables.items)
        count += item.state != 0 && item.itemKind == kind;
    return count;
}
