// The small craft of the orbit: swoopers that dive at the ship with one aimed shot and fly on,
// gunners that brake in front of it, fire spreads and back away, heavy craft that plough slowly
// through the field fanning shots, and corvettes that sail across with the fleet firing
// broadsides. Each carries its booster flame.
#include <iterator>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/part_gun_steps.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage07/orbit.h"
#include "stages/stage07/stage07.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"

namespace {

enum class CraftMove { Swoop, Hold, Cruise, Broadside };

// The booster's first column, where it sits behind the craft, and its turn from the hull. A
// flame's picture streams toward its own +x from its base at the far end, so it is turned to
// stream backwards and placed half its length behind the nozzle.
struct Booster {
    int32_t column;
    double x;
    double y;
    int16_t turn;
};

struct CraftGun {
    int32_t shotKind;
    double shotSpeed;
    int32_t fireBase;  // interval base of enemyFireReady
    int16_t shots;     // in one volley, fanned by `spread` angle units
    int16_t spread;
    double muzzle;  // ahead of the centre along the nose
};

struct CraftRow {
    CraftMove move;
    int16_t image;
    int32_t hitPointBase;
    HitCircle circles[2];  // a negative radius leaves the second out
    double entrySpeed;
    double cruiseSpeed;  // what the entry speed eases to (the gunner brakes to a stop)
    Booster booster;
    CraftGun gun;
};

constexpr HitCircle kNoCircle = {-1, 0, 0};

// The corvette's gun ports sit amidships at its hit circles' places.
// clang-format off
constexpr CraftRow kCraft[] = {
    {CraftMove::Swoop, 0, 24, {{22, 0, 0}, kNoCircle}, 5.0, 2.8, {6, -52, 0, 512},
     {13, 3.6, 70, 1, 0, 20}},
    {CraftMove::Hold, 1, 50, {{24, 0, 0}, kNoCircle}, 4.5, 0.0, {3, -60, 0, 512},
     {4, 2.6, 56, 3, 24, 22}},
    {CraftMove::Cruise, 2, 180, {{36, 0, 0}, kNoCircle}, 1.2, 1.2, {0, -84, 0, 512},
     {5, 2.2, 100, 5, 22, 36}},
    {CraftMove::Broadside, 3, 110, {{24, 0, -30}, {24, 0, 30}}, 1.0, 1.0, {9, 0, -104, 768},
     {1, 3.0, 72, 2, 0, 0}},
};
// clang-format on

constexpr double kEntryEasing = 0.08;
constexpr double kSwoopTurn = 2.0;
constexpr double kSwoopBreaksAbove = 200.0;  // this far above the ship the swooper breaks away
constexpr double kBreakAngle = 160.0;
constexpr int32_t kHoldFrames = 150;
constexpr double kBackOffSpeed = 3.5;
constexpr double kBackOffEasing = 0.1;
constexpr double kNoseTurn = 3.0;
constexpr int16_t kFiringImageFrames = 6;  // the corvette's gun ports flash after a broadside
constexpr int16_t kShotMargin = 64;
constexpr int16_t kEffectLayer = 1;

const CraftRow& rowOf(const Enemy& e) {
    const int32_t variant = e.workInt3;
    return kCraft[variant >= 0 && variant < static_cast<int32_t>(std::size(kCraft)) ? variant : 0];
}

// The corvette's keel lies along its course with the bow at its image's +y.
int16_t hullAngle(const CraftRow& row, double direction) {
    const int32_t turn = row.move == CraftMove::Broadside ? 256 : 0;
    return static_cast<int16_t>(angleIndex(direction - turn));
}

// Fields: the variant in workInt3; workInt1 the swooper's broken-away flag, the gunner's frames
// held, the corvette's firing-image frames; phase (the gunner: 0 coming, 1 leaving).
void setUp(Enemy& e) {
    const int16_t given = e.imageIndex;
    e.workInt3 = given >= 0 && given < static_cast<int16_t>(std::size(kCraft)) ? given : 0;
    const CraftRow& row = rowOf(e);
    setEnemyHitPoints(e.rankAtSpawn, e, row.hitPointBase);
    const int circles = row.circles[1].radius < 0 ? 1 : 2;
    setHitCircles(e, std::span<const HitCircle>(row.circles, circles));
    e.imageIndex = row.image;
    e.hitClass = 2;
    e.visibleMargin = 72;
    e.removeMargin = 128;  // formations start a little beyond the leading edge
    e.shadowOffset = -1;
    e.ignoreTerrain = 1;
    placeAtMapEdge(64.0, e);
    e.speed = row.entrySpeed;
    e.drawAngle = hullAngle(row, e.direction);
    const Booster& b = row.booster;
    if (addPart(b.turn, 0, e, kCraftBoosterKind, nullptr, b.column, b.x, b.y) < 0) return;
    e.state = kStateActive;
}

void fireVolley(Enemy& e, const CraftRow& row, double aim) {
    double muzzleX = offsetX(e.x, row.gun.muzzle, 0.0, aim);
    double muzzleY = offsetY(e.y, row.gun.muzzle, 0.0, aim);
    if (fireBlocked(muzzleX, muzzleY, 8)) return;
    for (int i = 0; i < row.gun.shots; ++i) {
        const double angle = aim + (i - (row.gun.shots - 1) / 2.0) * row.gun.spread;
        if (row.move == CraftMove::Broadside) {  // one shot from each gun port
            const HitCircle& port = row.circles[i % 2];
            muzzleX = offsetX(e.x, port.x, port.y, e.drawAngle);
            muzzleY = offsetY(e.y, port.x, port.y, e.drawAngle);
        }
        fireBullet(row.gun.shotKind, muzzleX, muzzleY, row.gun.shotSpeed, wrapAngleF(angle),
                   kShotMargin);
    }
}

// It dives at the ship and, once close, breaks away to the side it is already on.
void swoop(Enemy& e, const CraftRow& row) {
    e.speed = approach(e.speed, kEntryEasing, row.cruiseSpeed);
    const ShipState& ship = game.ship;
    if (e.x > ship.playerX + kSwoopBreaksAbove && e.workInt1 == 0) {
        e.direction = turnToward(bearingToPlayer(e.x, e.y), e.direction, kSwoopTurn);
        if (enemyFireReady(row.gun.fireBase, 20, e, 30, e.rankAtSpawn))
            fireVolley(e, row, bearingToPlayer(e.x, e.y));
    } else {
        e.workInt1 = 1;
        const double away = e.y < ship.playerY ? 512.0 + kBreakAngle : 512.0 - kBreakAngle;
        e.direction = turnToward(away, e.direction, kSwoopTurn * 1.5);
    }
    e.drawAngle = static_cast<int16_t>(angleIndex(e.direction));
}

void holdAndBackOff(Enemy& e, const CraftRow& row) {
    const int16_t aim = bearingToPlayer(e.x, e.y);
    if (e.phase == 0) {
        e.speed = approach(e.speed, kEntryEasing, 0.0);
        e.drawAngle = static_cast<int16_t>(turnToward(aim, e.drawAngle, kNoseTurn));
        if (e.speed > 0.0) return;
        e.workInt1 += 1;
        if (enemyFireReady(row.gun.fireBase, 20, e, 20, e.rankAtSpawn))
            fireVolley(e, row, e.drawAngle);
        if (e.workInt1 >= kHoldFrames) e.phase = 1;
        return;
    }
    e.direction = 0.0;
    e.speed = approach(e.speed, kBackOffEasing, kBackOffSpeed);
    e.drawAngle = static_cast<int16_t>(turnToward(0.0, e.drawAngle, kNoseTurn));
}

void cruise(Enemy& e, const CraftRow& row) {
    e.drawAngle = static_cast<int16_t>(angleIndex(e.direction));
    if (enemyFireReady(row.gun.fireBase, 40, e, 40, e.rankAtSpawn))
        fireVolley(e, row, bearingToPlayer(e.x, e.y));
}

// Broadsides toward the ship's side of the field, the ports flashing as they fire.
void broadside(Enemy& e, const CraftRow& row) {
    moveWithGround(e.x);
    if (e.workInt1 > 0) e.workInt1 -= 1;
    e.imageIndex = static_cast<int16_t>(row.image + (e.workInt1 > 0 ? 1 : 0));
    if (!enemyFireReady(row.gun.fireBase, 40, e, 40, e.rankAtSpawn)) return;
    fireVolley(e, row, 512.0);
    e.workInt1 = kFiringImageFrames;
}

void fly(Enemy& e) {
    const CraftRow& row = rowOf(e);
    // No craft fires at a ship the player cannot steer yet.
    if (game.ship.controlMode != 0) e.fireTimer = 0;
    moveByHeading(e);
    switch (row.move) {
        case CraftMove::Swoop:
            swoop(e, row);
            break;
        case CraftMove::Hold:
            holdAndBackOff(e, row);
            break;
        case CraftMove::Cruise:
            cruise(e, row);
            break;
        case CraftMove::Broadside:
            broadside(e, row);
            break;
    }
    // The whine of a swooper diving at the ship in sight.
    if (row.move == CraftMove::Swoop && e.workInt1 == 0 && e.onScreen) keepStageLoop(kCraftJetLoop);
}

}  // namespace

void stage7SmallCraft(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUp(e);
    } else if (e.state == kStateActive) {
        fly(e);
    } else if (e.state == kStateDestroyed) {
        if (rowOf(e).move == CraftMove::Cruise || rowOf(e).move == CraftMove::Broadside) {
            explodeMedium(kEffectLayer, true, true, e.x, e.y);
        } else {
            explodeSmall(kEffectLayer, true, true, e.x, e.y);
        }
        e.state = kStateFree;
    }
}

// The craft's engine flame: three flickering columns from its row's first, turned with the
// craft; the corvette's jet runs through six. It goes with its craft.
void stage7CraftBooster(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.workInt1 = p.imageIndex;
        p.workInt2 = static_cast<int32_t>(p.drawAngle);  // its turn from the hull
        p.visibleMargin = 64.0;
        p.hitClass = 0;
        p.blendMode = 1;
        p.state = kStateActive;
    }
    if (p.state != kStateActive) {
        p.state = kStateFree;
        return;
    }
    const Enemy* owner = partOwner(p);
    if (owner == nullptr) return;
    attachToOwner(p);
    const int32_t frames = p.workInt1 == 9 ? 6 : 3;
    p.imageIndex = cycledImage(p.age, p.workInt1, p.workInt1 + frames - 1, 2);
    p.drawAngle = wrapAngleF(owner->drawAngle + p.workInt2);
}
