// The fortress's defenders, as rows of one table plus what each does in flight:
//  - darts (enemy 25) dive in along their heading, bend once toward the ship and fire one shot;
//  - gun pods (enemy 28) brake in front of the ship, hold and fire aimed triples, then back off;
//  - orb layers (enemy 29) cross slowly, breathing rings of orbs that gather speed.
// Generators (enemy 27) send strings of darts or pairs of pods; an ambush (enemy 31) sends a
// string of darts in from behind the ship, announced by the fortress's alarm.
#include <iterator>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/kinds/part_gun_steps.h"
#include "stages/stage10/final_boss.h"
#include "stages/stage10/stage10.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/stepping.h"

namespace {

using namespace stage10;

constexpr int16_t kShotMargin = 64;
constexpr int16_t kEffectLayer = 1;
constexpr int32_t kDartCode = 33;  // enemy 25 among the fliers
constexpr int32_t kPodCode = 36;  // enemy 28

struct FlyerRow {
    int32_t kind;
    int32_t hitPointBase;
    int16_t radius;
    double speed;
    int16_t frames;  // images cycled in flight
};

constexpr FlyerRow kFlyers[] = {
    {25, 60, 12, 3.2, 8},
    {28, 500, 32, 2.6, 1},
    {29, 1400, 40, 0.9, 1},
};

const FlyerRow& flyerOf(const Enemy& e) {
    for (const FlyerRow& row : kFlyers) {
        if (row.kind == e.kind) return row;
    }
    return kFlyers[0];
}

void setUpFlyer(Enemy& e) {
    const FlyerRow& row = flyerOf(e);
    e.imageIndex = 0;
    e.hitClass = 3;
    e.visibleMargin = 64;
    e.removeMargin = 64;
    e.shadowOffset = -1;
    e.ignoreTerrain = 1;
    e.speed = row.speed;
    setEnemyHitPoints(e.rankAtSpawn, e, row.hitPointBase);
    const HitCircle circle[] = {{row.radius, 0, 0}};
    setHitCircles(e, circle);
    e.workInt1 = 0;
    e.state = kStateActive;
}

void fireAimed(Enemy& e, int32_t kind, int count, double speed) {
    if (fireBlocked(e.x, e.y, 8)) return;
    fireFanOf(kind, e.x, e.y, speed, count, bearingToPlayer(e.x, e.y), 20.0);
}

// Darts: the first 40 frames straight in, then one bend toward the ship and a single shot.
void flyDart(Enemy& e) {
    if (e.age == 40) {
        e.direction = turnToward(bearingToPlayer(e.x, e.y), e.direction, 96.0);
        if (enemyFireReady(100, 50, e, 10, e.rankAtSpawn)) fireAimed(e, 16, 1, 2.4);
    }
    e.imageIndex = static_cast<int16_t>((e.age / 4) % 8);
}

// Pods: brake to a halt, fire while holding, then reverse out the way they came.
void flyPod(Enemy& e) {
    if (e.age < 180) {
        e.speed = approach(e.speed, 0.03, 0.0);
        e.drawAngle = bearingToPlayer(e.x, e.y);
        if (e.speed < 0.2 && enemyFireReady(70, 40, e, 30, e.rankAtSpawn)) fireAimed(e, 16, 3, 2.2);
    } else {
        e.speed = approach(e.speed, 0.05, -2.5);
    }
}

void flyOrbLayer(Enemy& e) {
    if (enemyFireReady(150, 60, e, 60, e.rankAtSpawn) && !fireBlocked(e.x, e.y, 8))
        fireRing(17, e.x, e.y, 0.8, 8, e.age * 5.0);
}

void runFlyer(Enemy& e) {
    switch (e.state) {
        case kStateSpawned:
            setUpFlyer(e);
            break;
        case kStateActive:
            if (e.kind == 25) flyDart(e);
            if (e.kind == 28) flyPod(e);
            if (e.kind == 29) flyOrbLayer(e);
            velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
            e.x += e.velocityX;
            e.y += e.velocityY;
            removeWhenAllOutside(e);
            break;
        case kStateDestroyed:
            if (e.kind == 25) {
                explodeSmall(kEffectLayer, true, false, e.x, e.y);
            } else {
                explodeMedium(kEffectLayer, true, true, e.x, e.y);
            }
            e.state = kStateFree;
            break;
        default:
            break;
    }
}

struct SendPattern {
    int32_t code;
    int32_t interval;
    int32_t count;
    double fromX;     // where the senders appear: ahead or behind the ship
    double heading;
    double rowStep;   // each one this far across from the last
};

// Generator variants 0..2, then the ambush from behind.
constexpr SendPattern kSends[] = {
    {kDartCode, 14, 6, 360.0, 512.0, 0.0},
    {kDartCode, 10, 8, 360.0, 512.0, 24.0},
    {kPodCode, 40, 2, 360.0, 512.0, 160.0},
};
constexpr SendPattern kAmbush = {kDartCode, 24, 4, -360.0, 0.0, 40.0};

// Fields: frames on the field in workInt1, sent so far in workInt2.
void runSender(Enemy& e, const SendPattern& send) {
    moveWithGround(e.x);
    if (e.workInt1 == 0 && &send == &kAmbush) requestStageSound(kBurstSound);
    e.workInt1 += 1;
    if (e.workInt1 % send.interval != 1) return;
    const double spread = (e.workInt2 - (send.count - 1) / 2.0) * send.rowStep;
    Enemy* child = spawnChildEnemy(send.code, send.fromX, e.y + spread, 0, 0);
    if (child != nullptr) child->direction = send.heading;
    e.workInt2 += 1;
    if (e.workInt2 >= send.count) e.state = kStateFree;
}

void startSender(Enemy& e) {
    if (e.state != kStateSpawned) return;
    setUpGenerator(e);
    e.workInt1 = 0;
    e.workInt2 = 0;
    e.state = kStateActive;
}

}  // namespace

void stage10Enemy25(Enemy& e) {
    runFlyer(e);
}

void stage10Enemy28(Enemy& e) {
    runFlyer(e);
}

void stage10Enemy29(Enemy& e) {
    runFlyer(e);
}

void stage10Generator(Enemy& e) {
    startSender(e);
    if (e.state != kStateActive) return;
    const int16_t variant = generatorVariant(e);
    if (variant < 0 || variant >= static_cast<int16_t>(std::size(kSends))) {
        runSender(e, kSends[0]);  // an unknown variant sends the plain string
    } else {
        runSender(e, kSends[variant]);
    }
}

void stage10Enemy31(Enemy& e) {
    startSender(e);
    if (e.state == kStateActive) runSender(e, kAmbush);
}
