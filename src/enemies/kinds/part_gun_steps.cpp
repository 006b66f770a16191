/*
 * Collects the small steps that the gun, hatch and pod routines share. Guns call activatePart
 * first and run only while it returns true; gunHeld and offAim decide whether fire is held, and
 * fireFromPart turns a muzzle point by the aim. stepBurst only counts a running burst up, so a
 * gun's routine must set workShort back to 0 to end it, as the rail gun does after its shot.
 */
#include "enemies/kinds/part_gun_steps.h"

#include <cmath>

#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "world/map/map_cells.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"

namespace {

constexpr double kAimTolerance = 64.0;
constexpr int16_t kEdgeInset = 8;
constexpr int16_t kShotMargin = 64;

}  // namespace

bool activatePart(EnemyPart& p, double visibleMargin) {
    if (p.state == 1) {
        p.state = 2;
        p.visibleMargin = visibleMargin;
    } else if (p.state >= 3) {
        p.state = 0;
    }
    // For example, state 1 becomes 2 and returns true on the same call, while state 3 or more is
    // freed to 0 and returns false.
    return p.state == 2;
}

bool gunHeld(uint8_t tests, double x, double y) {
    // The chosen tests run in order and the first that matches holds the gun; with no tests
    // chosen, the gun is never held.
    if ((tests & kNearPlayer) != 0 && fireSuppressedNearPlayer(x, y)) return true;
    if ((tests & kNearEdge) != 0 && fireBlocked(x, y, kEdgeInset)) return true;
    return (tests & kUnderTerrain) != 0 && terrainHit(x, y);
}

bool offAim(double aim, double heading) {
    return std::fabs(angleDeltaF(aim, heading)) >= kAimTolerance;
}

int16_t bearingToPlayer(double x, double y) {
    return aimAngle(x, y, game.ship.playerX, game.ship.playerY);
}

void fireFromPart(const EnemyPart& p, const ShotPoint& point, double aim, int32_t kind,
                  double speed) {
    const double x = offsetX(p.x, point.localX, point.localY, aim);
    const double y = offsetY(p.y, point.localX, point.localY, aim);
    // The shot leaves at aim plus turn, while its start point is turned by the aim alone.
    fireBullet(kind, x, y, speed, aim + point.turn, kShotMargin);
}

Burst stepBurst(EnemyPart& p, bool ready, bool held) {
    if (p.workShort > 0) {
        // A running burst goes on whatever ready and held say; they are checked only while the gun
        // is idle.
        p.workShort += 1;
        return Burst::Running;
    }
    if (!ready || held) return Burst::Idle;
    p.workShort = 1;
    return Burst::Started;
}

bool stepHatch(EnemyPart& p, int32_t count, int32_t every, int32_t target) {
    if (p.imageIndex != target && count % every == 0)
        p.imageIndex += p.imageIndex < target ? 1 : -1;
    return p.imageIndex == target;
}

bool ownerWaits(const EnemyPart& p) {
    const Enemy* owner = partOwner(p);
    // A part with no owner does not wait.
    return owner != nullptr && owner->workShort < 0;
}
