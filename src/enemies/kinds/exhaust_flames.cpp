// The exhaust flame of an aircraft: it points away from its owner's heading, or forward while
// the owner backs off, and flickers larger the faster the owner flies.
#include <algorithm>
#include <cstdlib>

#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/kind_routines.h"
#include "enemies/part_operations.h"
#include "world/math/angles.h"

namespace {

constexpr int32_t kLargestFlame = 13;
constexpr double kFlameTurn = 16.0;

void setUpFlame(EnemyPart& p, const Enemy& owner) {
    p.state = 2;
    p.visibleMargin = 48.0;
    p.blendMode = 1;
    p.blendParam = 255;
    // The spawn's image number carries the flame's scale.
    p.scalePercent = p.imageIndex;
    p.imageIndex = 0;
    p.shadowOffset = -1;
    p.drawAngle = owner.direction + 512;
    p.workInt2 = 2;
    p.workInt3 = 1;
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

}  // namespace

void updateExhaustFlame(EnemyPart& p) {
    const Enemy* owner = partOwner(p);
    if (owner == nullptr) return;
    if (p.state == 1) setUpFlame(p, *owner);
    if (p.state == 2) {
        if (p.parentPart >= 0) {
            attachToParentPart(p);
        } else {
            attachToOwner(p);
        }
        applyRecoil(p);
        const int32_t size = std::clamp(static_cast<int32_t>(owner->speed / 0.4), -kLargestFlame,
                                        kLargestFlame);
        const double backwards = size < 0 ? 0.0 : 512.0;
        p.drawAngle = turnToward(owner->direction + backwards, p.drawAngle, kFlameTurn);
        flicker(p, std::abs(size));
    } else if (p.state >= 3) {
        p.state = 0;
    }
}
