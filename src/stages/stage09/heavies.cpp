// The stage's heavier craft. The crimson cruiser crawls across the upper half with gold wing
// plates and two orb turrets that lob slow rings of orbs; the mine drifts in behind a spinning
// gold shield and, if it is left alone long enough, bursts into a ring of needles.
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage09/stage09.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int32_t kNeedleKind = 16;
constexpr int32_t kOrbKind = 17;
constexpr int16_t kShotMargin = 16;
constexpr int16_t kEffectLayer = 2;
constexpr int32_t kTowardMinusX = 512;
constexpr int32_t kWingKind = 26;
constexpr int32_t kShieldKind = 27;
constexpr int32_t kOrbTurretKind = 31;

// --- the cruiser

constexpr double kCruiserSpeed = 0.7;
constexpr HitCircle kCruiserCircles[] = {{30, 0, 0}, {22, -34, 0}, {22, 34, 0}};
constexpr PartPlacement kCruiserParts[] = {
    {PartList::Under, 0, kWingKind, 0, -8.0, -40.0, 0, kOnOwner},
    {PartList::Under, 1, kWingKind, 1, -8.0, 40.0, 0, kOnOwner},
    {PartList::Over, 0, kOrbTurretKind, 0, 18.0, -22.0, kTowardMinusX, kOnOwner},
    {PartList::Over, 1, kOrbTurretKind, 0, 18.0, 22.0, kTowardMinusX, kOnOwner},
};

void setUpCruiser(Enemy& e) {
    stage9SetUpFlyer(e, {3, 72, 80, 48, kCruiserSpeed});
    e.drawAngle = kTowardMinusX;
    if (!addPartsFromTable(e, kCruiserParts)) return;
    setHitCircles(e, kCruiserCircles);
    setEnemyHitPoints(e.rankAtSpawn, e, 1400);
    e.state = kStateActive;
}

// --- the mine: workInt1 frames lived

constexpr double kMineSpeed = 1.1;
constexpr int32_t kMineFuse = 300;
constexpr int32_t kBurstNeedles = 12;
constexpr HitCircle kMineCircles[] = {{13, 0, 0}};

void setUpMine(Enemy& e) {
    stage9SetUpFlyer(e, {2, 32, 40, 20, kMineSpeed});
    const PartPlacement shield[] = {{PartList::Over, 0, kShieldKind, 0, 0.0, 0.0, 0, kOnOwner}};
    if (!addPartsFromTable(e, shield)) return;
    setHitCircles(e, kMineCircles);
    setEnemyHitPoints(e.rankAtSpawn, e, 60);
    e.state = kStateActive;
}

void burst(Enemy& e) {
    const int32_t step = 1024 / kBurstNeedles;
    const int32_t turn = e.workInt1 % step;
    for (int32_t i = 0; i < kBurstNeedles; ++i)
        fireBullet(kNeedleKind, e.x, e.y, 1.8, turn + i * step, kShotMargin);
}

void flyMine(Enemy& e) {
    moveByHeading(e);
    e.drawAngle = static_cast<int16_t>((e.drawAngle + 6) % 1024);
    e.workInt1 += 1;
    if (e.workInt1 < kMineFuse) return;
    if (!fireSuppressedNearPlayer(e.x, e.y)) burst(e);
    explodeSmall(kEffectLayer, false, false, e.x, e.y);
    e.state = kStateFree;
}

}  // namespace

void stage9Enemy30(Enemy& e) {
    if (e.state == kStateSpawned) setUpCruiser(e);
    if (e.state == kStateActive) moveByHeading(e);
    if (e.state == kStateDestroyed) {
        explodeLarge(true, true, e.x, e.y, kEffectLayer);
        e.state = kStateFree;
    }
}

void stage9Enemy31(Enemy& e) {
    if (e.state == kStateSpawned) setUpMine(e);
    if (e.state == kStateActive) flyMine(e);
    if (e.state == kStateDestroyed) destroyEnemyWithDebris(kEffectLayer, e, 2);
}

// The cruiser's wing plates only follow it.
void stage9Part26(EnemyPart& p) {
    stage9FollowOwner(p, 40.0);
}

// The mine's shield spins against the mine.
void stage9Part27(EnemyPart& p) {
    if (stage9FollowOwner(p, 24.0)) p.drawAngle = static_cast<double>((p.age * 1019) % 1024);
}

// An orb turret: it turns toward the player and, every few seconds, lobs a fan of five orbs.
void stage9Part31(EnemyPart& p) {
    if (!stage9FollowOwner(p, 24.0)) return;
    const ShipState& ship = game.ship;
    p.direction = turnToward(aimAngle(p.x, p.y, ship.playerX, ship.playerY), p.direction, 4.0);
    p.drawAngle = p.direction;
    if (!partFireReady(70, p, 150, 40, p.rankAtSpawn) || fireBlocked(p.x, p.y, 8)) return;
    for (const int32_t spread : {-48, -24, 0, 24, 48})
        fireBullet(kOrbKind, p.x, p.y, 2.2, p.direction + spread, kShotMargin);
}
