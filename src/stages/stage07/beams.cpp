// Beams and boosters. A beam hangs on its carrier, reaching 640 pixels ahead of the muzzle; it
// shows only in its carrier's beam phase: the thin aiming line (part kind 32) while the carrier
// aims, which touches nothing, then the beam itself (part kind 31), which burns the ship along
// its whole length. Boosters are the big engine flames of the battleships and the flagship.
#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/part_gun_steps.h"
#include "enemies/part_operations.h"
#include "player/player.h"
#include "shell/game_globals.h"
#include "stages/stage07/battleship.h"
#include "stages/stage07/orbit.h"
#include "stages/stage07/stage07.h"
#include "stages/stage_rules.h"
#include "world/math/angles.h"
#include "world/math/local_offset.h"
#include "world/math/segments.h"

namespace {

constexpr double kBeamLength = 640.0;
constexpr int32_t kBeamImages = 8;
constexpr int32_t kBeamFrameLength = 2;
constexpr int16_t kAdditive = 1;
constexpr int32_t kBeamHalfWidth = 4;  // of the burning core; the ship's own radius is added

// The beam's ends: it is drawn centred half its length ahead of the muzzle.
void beamEnds(const EnemyPart& p, double& startX, double& startY, double& endX, double& endY) {
    startX = offsetX(p.x, -kBeamLength / 2.0, 0.0, p.drawAngle);
    startY = offsetY(p.y, -kBeamLength / 2.0, 0.0, p.drawAngle);
    endX = offsetX(p.x, kBeamLength / 2.0, 0.0, p.drawAngle);
    endY = offsetY(p.y, kBeamLength / 2.0, 0.0, p.drawAngle);
}

void burnShip(const EnemyPart& p) {
    const ShipState& ship = game.ship;
    if (ship.deathTimer != 0 || ship.playerAlive != 1) return;
    double sx = 0.0, sy = 0.0, ex = 0.0, ey = 0.0;
    beamEnds(p, sx, sy, ex, ey);
    if (segmentCircleHit(sx, sy, ex, ey, ship.playerX, ship.playerY,
                         kBeamHalfWidth + ship.playerHitRadius)) {
        hitPlayer();
    }
}

}  // namespace

void runBeamCarrier(EnemyPart& p, const BeamTiming& timing, bool mayStart) {
    const double aim = bearingToPlayer(p.x, p.y);
    if (p.workInt4 == kBeamIdle) {
        p.drawAngle = turnToward(aim, p.drawAngle, timing.trackTurn);
        if (mayStart) {
            p.workInt4 = kBeamAiming;
            p.workInt2 = 0;
        }
        return;
    }
    p.workInt2 += 1;
    if (p.workInt4 == kBeamAiming && p.workInt2 >= timing.aimingFrames) {
        p.workInt4 = kBeamFiring;
        p.workInt2 = 0;
        requestStageSound(kBeamSound);
    } else if (p.workInt4 == kBeamFiring) {
        p.drawAngle = turnToward(aim, p.drawAngle, timing.sweepTurn);
        if (p.workInt2 >= timing.beamFrames) p.workInt4 = kBeamIdle;
    }
}

// Fields: its first image in workInt1.
void stage7Beam(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.workInt1 = p.imageIndex;
        p.visibleMargin = kBeamLength / 2.0 + 32.0;
        p.hitClass = 0;
        p.blendMode = kAdditive;
        p.imageIndex = -1;
        p.state = kStateActive;
    }
    if (p.state != kStateActive) {
        p.state = kStateFree;
        return;
    }
    const EnemyPart* carrier = parentPartOf(p);
    if (carrier == nullptr) return;
    attachToParentPart(p);
    p.drawAngle = p.direction = carrier->drawAngle;
    const int32_t shownIn = p.kind == kBeamKind ? kBeamFiring : kBeamAiming;
    if (carrier->state != kStateActive || carrier->workInt4 != shownIn) {
        p.imageIndex = -1;
        return;
    }
    p.imageIndex = cycledImage(p.age, p.workInt1, p.workInt1 + kBeamImages - 1, kBeamFrameLength);
    if (p.kind == kBeamKind) burnShip(p);
}

// Fields: its first image in workInt1, its turn from the owner's image in workInt2.
void stage7Booster(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.workInt1 = p.imageIndex;
        p.workInt2 = static_cast<int32_t>(p.drawAngle);
        p.visibleMargin = 128.0;
        p.hitClass = 0;
        p.blendMode = kAdditive;
        p.state = kStateActive;
    }
    const Enemy* owner = partOwner(p);
    if (p.state != kStateActive || owner == nullptr) {
        p.state = kStateFree;
        return;
    }
    attachToOwner(p);
    p.drawAngle = wrapAngleF(owner->drawAngle + p.workInt2);
    const int32_t frames = p.workInt1 >= 7 ? 5 : 3;
    p.imageIndex = cycledImage(p.age, p.workInt1, p.workInt1 + frames - 1, 3);
}
