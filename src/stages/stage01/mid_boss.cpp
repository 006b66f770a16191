// The mid-boss: a heavy bomber that sinks into the fight from above, growing to full size,
// hovers to and fro across the road while its guns, beam guns and missile hatches work, and
// leaves ahead once the map has moved on far enough. Shot down it breaks into a falling wreck.
#include "stages/stage01/mid_boss.h"
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_spawn.h"
#include "shell/game_globals.h"
#include "stages/stage01/stage01.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/stepping.h"

namespace {

constexpr int32_t kFlameKind = 20;
constexpr int32_t kPartKind = 30;
constexpr int32_t kBeamGunKind = 31;
constexpr int32_t kWreckCode = 1031;  // layer 6, the falling wreck
constexpr int32_t kHitPointBase = 10800;
constexpr double kBrake = 0.1;
constexpr double kCruiseStep = 0.05;
constexpr double kHoverSpeed = 0.6;
constexpr double kLeavingSpeed = 1.8;
constexpr double kGrowStep = 0.15;
// Once the screen's far edge is this far into the map, the mid-boss gives up and leaves.
constexpr double kLeaveAtMapX = 5375.0;

constexpr HitCircle kCircles[] = {
    {96, 32, 0},   {64, 32, -128}, {64, 32, 128}, {64, 32, -224},
    {64, 32, 244}, {60, 25, -279}, {60, 25, 279},
};

using enum PartList;
// Mounts come before the guns that hang on them.
constexpr PartPlacement kParts[] = {
    {Under, 0, kFlameKind, 250, -64, -45, 512, kOnOwner},
    {Under, 1, kFlameKind, 250, -64, 45, 512, kOnOwner},
    {Over, 0, kPartKind, kHatchClosed, -29, -199, 512, kOnOwner},
    {Over, 1, kPartKind, kHatchClosed, -29, 199, 512, kOnOwner},
    {Over, 2, kPartKind, kHatchClosed, -29, -168, 512, kOnOwner},
    {Over, 3, kPartKind, kHatchClosed, -29, 168, 512, kOnOwner},
    {Over, 4, kPartKind, kHatchClosed, -29, -137, 512, kOnOwner},
    {Over, 5, kPartKind, kHatchClosed, -29, 137, 512, kOnOwner},
    {Over, 6, kPartKind, kAimedGunClosed, 61, -51, 512, kOnOwner},
    {Over, 7, kPartKind, kAimedGunClosed, 61, 51, 512, kOnOwner},
    {Over, 17, kPartKind, kNoseMount, 86, 0, 0, kOnOwner},
    {Over, 18, kPartKind, kWingMount, 68, -98, 0, kOnOwner},
    {Over, 19, kPartKind, kWingMount, 68, 98, 0, kOnOwner},
    {Over, 8, kPartKind, kThreeWayTurret, -32, 0, 512, 17},
    {Over, 9, kPartKind, kSweepingGun, -35, -17, 640, 18},
    {Over, 10, kPartKind, kSweepingGun, -35, 0, 512, 18},
    {Over, 11, kPartKind, kSweepingGun, -35, 17, 384, 18},
    {Over, 13, kPartKind, kSweepingGun, -35, -17, 640, 19},
    {Over, 14, kPartKind, kSweepingGun, -35, 0, 512, 19},
    {Over, 15, kPartKind, kSweepingGun, -35, 17, 384, 19},
    {Over, 12, kBeamGunKind, 0, -35, 0, 512, 18},
    {Over, 16, kBeamGunKind, 0, -35, 0, 512, 19},
};

// Fields: phase in workShort (its parts read it), the hover band from workReal1 to workReal2.
void setUpMidBoss(Enemy& e) {
    setEnemyHitPoints(e.rankAtSpawn, e, kHitPointBase);
    setHitCircles(e, kCircles);
    e.visibleMargin = 352;
    e.removeMargin = 704;
    e.shadowOffset = 128;
    e.shadowScale = 0.6;
    if (!addPartsFromTable(e, kParts)) return;
    e.speed = 4.0;
    e.drawAngle = 0;
    e.x = 0.0;
    e.y = -750.0;
    e.workShort = 0;
    e.workReal1 = -64.0;
    e.workReal2 = 64.0;
    e.direction = 224.0;
    e.scalePercent = 75.0;
    e.state = kStateActive;
}

// Out of the band while heading further out: brake, and on stopping turn back (or, leaving,
// turn back while drifting ahead).
void hover(Enemy& e) {
    const bool headingUp = e.direction > 512.0;
    const bool outside =
        (e.y < e.workReal1 && headingUp) || (e.y > e.workReal2 && e.direction < 512.0);
    const bool leaving = e.workShort > kLastHoverPhase;
    if (!outside) {
        e.speed = approach(e.speed, kCruiseStep, leaving ? kLeavingSpeed : kHoverSpeed);
        return;
    }
    e.speed = approach(e.speed, kBrake, 0.0);
    if (e.speed != 0.0) return;
    e.workShort += 1;
    if (e.workShort <= kLastHoverPhase) {
        e.direction = headingUp ? 256.0 : 768.0;
    } else {
        e.direction = headingUp ? 64.0 : 960.0;
    }
    if (640.0 - game.map.scrollX > kLeaveAtMapX) e.workShort = kLastHoverPhase + 1;
}

void flyMidBoss(Enemy& e) {
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    e.x += e.velocityX;
    e.y += e.velocityY;
    e.scalePercent = approach(e.scalePercent, kGrowStep, 100.0);
    if (e.workShort == 0) {
        if (e.y < e.workReal2) return;
        e.speed = approach(e.speed, kBrake, 0.0);
        if (e.speed != 0.0) return;
        e.workShort = 1;
        e.direction = 768.0;
        return;
    }
    hover(e);
    if (e.workShort > kLastHoverPhase) removeWhenAllOutside(e);
}

void breakUp(Enemy& e) {
    explodeLarge(true, true, e.x, e.y + 64.0, 1);
    explodeMedium(1, true, true, e.x + 64.0, e.y - 96.0);
    explodeMedium(1, true, true, e.x + 64.0, e.y + 96.0);
    Enemy* wreck = spawnChildEnemy(kWreckCode, e.x, e.y, e.drawAngle, 0);
    if (wreck == nullptr) {
        e.state = kStateFree;
        return;
    }
    wreck->speed = e.speed;
    wreck->direction = e.direction;
    wreck->shadowOffset = e.shadowOffset;
    wreck->shadowScale = e.shadowScale;
    wreck->visibleMargin = 32;
    e.state = kStateDying;
}

}  // namespace

void stage1MidBoss(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUpMidBoss(e);
    } else if (e.state == kStateActive) {
        flyMidBoss(e);
    } else if (e.state == kStateDestroyed) {
        breakUp(e);
    } else if (e.state == kStateDying) {
        e.state = kStateFree;
    }
}
