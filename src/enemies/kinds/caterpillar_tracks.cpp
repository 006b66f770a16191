// Caterpillar tracks: the tread runs with the ground the vehicle covers, forward or backward,
// and stands still when the vehicle only rides the scroll.
#include <cmath>
#include <cstdlib>

#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/kind_routines.h"
#include "enemies/kinds/track_step.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "world/math/angles.h"

namespace {

constexpr int32_t kTreadPhases = 256;
constexpr int32_t kPhasesPerImage = 64;
constexpr int16_t kQuarterTurn = 256;  // motion less than this off the heading is forward
constexpr int16_t kLyingOnGround = 4;
// The track's spawn number packs its scale in percent (hundreds) and its base image column.
constexpr int32_t kScaleUnit = 100;
constexpr double kTreadPerPixelAtFullSize = 2400.0;

int32_t treadImage(const EnemyPart& p) {
    return p.workInt1 / kPhasesPerImage + p.workInt3;
}

void setUpTread(EnemyPart& p, double scale) {
    p.scalePercent = scale;
    p.scoreValue = 0;
    p.imageIndex = 0;
    p.age = 0;
    p.workInt1 = 0;
    p.workInt2 = 0;
    p.workInt4 = 0;
    p.state = 2;
}

// Follows the owner or the parent part; the heading the tread counts as forward.
double followCarrier(EnemyPart& p, bool onParent, const Enemy& owner) {
    if (!onParent) {
        attachToOwner(p);
        p.drawAngle = owner.drawAngle;
        return owner.drawAngle;
    }
    attachToParentPart(p);
    const EnemyPart* parent = parentPartOf(p);
    if (parent == nullptr) return p.drawAngle;
    p.drawAngle = parent->drawAngle;
    return std::trunc(parent->drawAngle);
}

void runTread(int16_t treadFactor, bool onParent, EnemyPart& p, const Enemy& owner) {
    p.shadowScale = owner.shadowScale * p.scalePercent / 100.0;
    // A fast, small tread can step more than a whole turn of the phase in one frame.
    p.workInt1 = ((p.workInt1 + p.workInt2) % kTreadPhases + kTreadPhases) % kTreadPhases;
    // Where the ground under the part has moved since the last frame.
    p.x += game.map.scrollSpeed;
    const double groundX = p.x;
    const double groundY = p.y;
    p.imageIndex = treadImage(p);
    const double heading = followCarrier(p, onParent, owner);
    const double moved = std::hypot(p.x - groundX, p.y - groundY);
    p.workInt2 = 0;
    if (moved != 0.0 && p.workInt4 != 0) {
        const int16_t motion = aimAngle(groundX, groundY, p.x, p.y);
        const bool forward =
            std::abs(angleDelta(static_cast<int16_t>(heading), motion)) < kQuarterTurn;
        const auto step = static_cast<int32_t>(treadFactor * moved);
        p.workInt2 = forward ? step : -step;
    }
    p.workInt4 += 1;
}

}  // namespace

void trackStep(int16_t treadFactor, bool onParent, double scale, EnemyPart& p) {
    const Enemy* owner = partOwner(p);
    if (owner == nullptr) return;
    if (p.state == 1) {
        setUpTread(p, scale);
        return;
    }
    if (p.state == 2) {
        runTread(treadFactor, onParent, p, *owner);
        return;
    }
    if (p.state == 3) p.state = kLyingOnGround;
    if (p.state == kLyingOnGround) {
        p.x += game.map.scrollSpeed;
        p.imageIndex = treadImage(p);
    }
}

void updateCaterpillarTrack(EnemyPart& p) {
    if (p.state == 1) {
        p.hitClass = 0;
        p.hitPoints = -1;
        p.visibleMargin = 64.0;
        // A number without a scale part is a base column at full size, never a scale of 0.
        const int32_t packed = p.imageIndex;
        p.workReal4 = packed < kScaleUnit ? kScaleUnit : packed / kScaleUnit;
        p.workInt3 = packed % kScaleUnit;
        p.imageIndex = 0;
    }
    const auto treadFactor = static_cast<int16_t>(kTreadPerPixelAtFullSize / p.workReal4);
    trackStep(treadFactor, false, std::trunc(p.workReal4), p);
}
