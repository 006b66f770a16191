/*
 * Tests the player's shots against an enemy part's hit circles, each placed by the part's
 * position, angle and flip. There is a circle test for bullets and a swept test for beams. Both
 * walk the circle list in order and return the part's hitPoints on the first contact. The circle
 * test stops at the first negative radius, the swept test at the first radius of zero or below.
 */
#include <algorithm>
#include <cmath>

#include "enemies/enemy_hits.h"
#include "enemies/enemy_part.h"
#include "enemies/hit_geometry.h"
#include "enemies/part_update.h"
#include "player/shot_table.h"
#include "shell/game_globals.h"
#include "world/math/segments.h"

namespace {

// A flipped part mirrors its circles along its own x axis.
PlacedCircle partCircle(const EnemyPart& p, int i) {
    const double localX = p.flip ? -p.hitOffsetX[i] : p.hitOffsetX[i];
    return placeCircle(p.x, p.y, localX, p.hitOffsetY[i], p.drawAngle);
}

// True for a blue laser locked on this part (target kind 1). Such a beam can hit the part's
// circles even where they are off screen.
bool lockedOntoPart(int shotSlot, const EnemyPart& p) {
    const ShotTable& s = game.ship.shots;
    return s.kind[shotSlot] == kShotBlueLaser && s.targetKind[shotSlot] == 1 &&
           s.targetIndex[shotSlot] == p.slotIndex;
}

}  // namespace

double partHitReach(const EnemyPart& p) {
    double reach = 0.0;
    // Reach is the farthest circle edge from the part's origin, e.g. an offset of (3, 4) with
    // radius 10 gives 5 + 10 = 15.
    for (int i = 0; i < kPartHitCircles && p.hitRadius[i] >= 0; ++i)
        reach = std::max(reach, std::hypot(p.hitOffsetX[i], p.hitOffsetY[i]) + p.hitRadius[i]);
    return reach;
}

int32_t hitTestPart(int16_t radius, double px, double py, EnemyPart& p) {
    if (p.state != 2 || !p.attached) return kMiss;
    for (int i = 0; i < kPartHitCircles && p.hitRadius[i] >= 0; ++i) {
        const PlacedCircle c = partCircle(p, i);
        if (circleOnScreen(c, p.hitRadius[i]) && circlesOverlap(c, p.hitRadius[i], radius, px, py))
            return p.hitPoints;
    }
    return kMiss;
}

int32_t sweepTestPart(int16_t width, double startX, double startY, double& endX, double& endY,
                      int shotSlot, EnemyPart& p) {
    if (p.state != 2 || !p.attached) return kMiss;
    const bool locked = lockedOntoPart(shotSlot, p);
    for (int i = 0; i < kPartHitCircles && p.hitRadius[i] > 0; ++i) {
        const PlacedCircle c = partCircle(p, i);
        if (!locked && !circleOnScreen(c, p.hitRadius[i])) continue;
        if (sweepCircleHit(startX, startY, c.x, c.y, p.hitRadius[i] + width, endX, endY))
            return p.hitPoints;
    }
    return kMiss;
}
