/*
 * Gives the ground kinds their placement on the map, their crawl along path cells and their
 * explosion. crawlAlongPath keeps the path heading in workReal1 and the body heading in workReal2,
 * so startOnPath must seed both before the first crawl. Each frame it reads the path cell between
 * the old and new map positions until the reading is -1, after which the speed eases to 0.
 */
#include "enemies/kinds/ground_movement.h"

#include <cmath>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "shell/game_globals.h"
#include "world/effects/effects_explosions.h"
#include "world/effects/wrecks.h"
#include "world/map/map_cells.h"
#include "world/math/angles.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"

namespace {

constexpr double kBodyTurn = 4.0;
constexpr double kSpeedStep = 0.05;
constexpr double kPathEnd = -1.0;
constexpr int16_t kHeldState = 4;

// The map is addressed in pixels from its top-left corner; the scroll has not moved yet this
// frame, so the current scroll position holds for both the old and the new position.
double mapX(double worldX) {
    return worldX + 320.0 - game.map.scrollX;
}

double mapY(double worldY) {
    return worldY + 560.0;
}

}  // namespace

void placeOnGround(double rightOfCell, double down, Enemy& e) {
    // Clearing the flag makes any later call leave the position alone.
    if (e.placedFromMap != 1) return;
    e.placedFromMap = 0;
    // With entryEdge -1 it starts at x = 320 + rightOfCell; otherwise it is offset from its cell's
    // x.
    e.x = e.entryEdge == -1 ? 320.0 + rightOfCell : e.x + rightOfCell;
    e.y += down;
    e.entryEdge = 0;
}

void startOnPath(Enemy& e) {
    e.workReal1 = e.direction;
    e.workReal2 = e.drawAngle;
}

void crawlAlongPath(Enemy& e, double cruise, double turning) {
    const double oldX = e.x;
    const double oldY = e.y;
    moveByHeading(e);
    if (e.workReal5 != 0.0) {
        // The mask keeps the drift angle inside the trig tables.
        const int drift = e.workShort2 & (kAngleUnits - 1);
        e.x += cosTable[drift] * e.workReal5;
        e.y += sinTable[drift] * e.workReal5;
    }
    // Once workReal1 is negative, no more path cells are read.
    if (e.workReal1 >= 0.0) {
        e.workReal1 = pathDirectionAt(mapX(e.x), mapY(e.y), mapX(oldX), mapY(oldY),
                                      static_cast<int>(e.direction));
        // A negative reading leaves the last heading in place.
        if (e.workReal1 >= 0.0) e.direction = e.workReal1;
    }
    const bool atPathEnd = e.workReal1 == kPathEnd;
    if (!atPathEnd) e.workReal2 = turnToward(e.workReal1, e.workReal2, kBodyTurn);
    e.drawAngle = static_cast<int16_t>(e.workReal2);
    double target = 0.0;
    if (!atPathEnd)
        target = std::fabs(angleDeltaF(e.workReal2, e.workReal1)) <= kBodyTurn ? cruise : turning;
    e.speed = approach(e.speed, kSpeedStep, target);
    // Added last, because mapX above relies on this frame's scroll not having moved yet.
    e.x += game.map.scrollSpeed;
}

void explodeOnGround(Enemy& e, GroundBlast blast, int32_t wreckKind, bool holdOneFrame) {
    switch (blast) {
        case GroundBlast::Small:
            explodeSmall(0, true, true, e.x, e.y);
            break;
        case GroundBlast::MediumSmall:
            explodeMediumSmall(0, true, e.x, e.y);
            break;
        case GroundBlast::Medium:
            explodeMedium(0, true, true, e.x, e.y);
            break;
    }
    spawnWreck(wreckKind, e.x, e.y);
    // State 0 frees the slot.
    e.state = holdOneFrame ? kHeldState : 0;
}
