// Lights that ride on a craft: the exhaust flame of an aircraft, which points away from its
// owner's heading (forward while the owner backs off) and flickers larger the faster the owner
// flies; the exhaust of a body that travels with the scroll, which grows with the scroll speed
// and with its own push forward; and the glow that its stage routine fades in and out.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/kind_routines.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "world/math/angles.h"
#include "world/math/stepping.h"

namespace {

constexpr int32_t kLargestFlame = 13;
constexpr int32_t kLargestScrollFlame = 7;
constexpr double kSpeedPerFlameSize = 0.4;
constexpr double kFlameTurn = 16.0;
constexpr double kBackwards = 512.0;
constexpr int16_t kFullLight = 255;
constexpr int16_t kGlowRise = 12;
constexpr int16_t kGlowFall = 48;
constexpr int32_t kLitGlowImage = 12;  // the one glow that starts lit

void setUpFlame(EnemyPart& p, double drawAngle) {
    p.state = 2;
    p.visibleMargin = 48.0;
    p.blendMode = 1;
    p.blendParam = kFullLight;
    // The spawn's image number carries the flame's scale.
    p.scalePercent = p.imageIndex;
    p.imageIndex = 0;
    p.shadowOffset = -1;
    p.drawAngle = drawAngle;
    p.workInt2 = 2;
    p.workInt3 = 1;
}

void attachFlame(EnemyPart& p) {
    if (p.parentPart >= 0) {
        attachToParentPart(p);
    } else {
        attachToOwner(p);
    }
    applyRecoil(p);
}

// The image flickers between the flame's size and two steps above it.
void flicker(EnemyPart& p, int32_t size) {
    p.workInt1 = size;
    p.workInt2 = size + 2;
    if (p.age % 2 != 0) return;
    p.imageIndex += p.workInt3;
    if (p.imageIndex >= p.workInt2) {
        p.imageIndex = p.workInt2;
        p.workInt3 = -1;
    } else if (p.imageIndex <= p.workInt1) {
        p.imageIndex = p.workInt1;
        p.workInt3 = 1;
    }
}

// The flame a stage script imposes, else one that grows with the scroll speed.
int32_t scrollFlameSize() {
    const int32_t forced = game.ship.forcedFlameSize;
    const int32_t size =
        forced >= 0 ? forced : static_cast<int32_t>(std::fabs(game.map.scrollSpeed)) - 1;
    return std::clamp(size, 0, kLargestScrollFlame);
}

}  // namespace

void updateExhaustFlame(EnemyPart& p) {
    const Enemy* owner = partOwner(p);
    if (owner == nullptr) return;
    if (p.state == 1) setUpFlame(p, owner->direction + kBackwards);
    if (p.state >= 3) p.state = 0;
    if (p.state != 2) return;
    attachFlame(p);
    const int32_t size = std::clamp(static_cast<int32_t>(owner->speed / kSpeedPerFlameSize),
                                    -kLargestFlame, kLargestFlame);
    const double behind = size < 0 ? 0.0 : kBackwards;
    p.drawAngle = turnToward(owner->direction + behind, p.drawAngle, kFlameTurn);
    flicker(p, std::abs(size));
}

void updateScrollingExhaust(EnemyPart& p) {
    if (p.state == 1) setUpFlame(p, kBackwards);
    if (p.state >= 3) p.state = 0;
    if (p.state != 2) return;
    attachFlame(p);
    const auto pushed = static_cast<int32_t>(std::max(0.0, p.x - p.prevX) / kSpeedPerFlameSize);
    flicker(p, std::min(pushed + scrollFlameSize(), kLargestFlame));
}

void updateGlow(EnemyPart& p) {
    if (p.state == 1) {
        p.state = 2;
        p.visibleMargin = 600.0;
        p.blendMode = 1;
        p.blendParam = p.imageIndex == kLitGlowImage ? kFullLight : 0;
        p.shadowOffset = -1;
    }
    if (p.state >= 3) p.state = 0;
    if (p.state != 2) return;
    attachToParentPart(p);
    if (const EnemyPart* parent = parentPartOf(p)) p.drawAngle = parent->drawAngle;
    p.blendParam = p.workShort > 0 ? approachShort(kGlowRise, p.blendParam, kFullLight)
                                   : approachShort(kGlowFall, p.blendParam, 0);
}
