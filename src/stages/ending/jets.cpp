// The engine flames of the carriers: two on each, flickering between three flame pictures. The
// player's carrier burns large ones from the moment it starts taking the ship on board.
#include <cstdint>

#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "stages/ending/ending.h"
#include "stages/stage_rules.h"

namespace {

constexpr double kVisibleMargin = 112.0;
constexpr int16_t kAdditive = 1;
constexpr int32_t kFlickerFrames = 4;
constexpr int32_t kSmallFlameFirst = 0;
constexpr int32_t kLargeFlameFirst = 3;
constexpr int32_t kFlameSpan = 2;  // three pictures

// By variant: 0 the player's carrier, 1..5 the fleet far to near (the nearer, the brighter).
struct JetLook {
    int16_t strength;
    double scalePercent;
};
constexpr JetLook kLooks[] = {{255, 163.84}, {120, 38.4}, {140, 57.6},
                              {160, 76.8},   {180, 96.0}, {200, 115.2}};
constexpr int32_t kLookCount = sizeof kLooks / sizeof kLooks[0];

// Jet fields: the lowest flame picture in workInt1, the step (+1 or -1) in workInt3.
void setUp(EnemyPart& p) {
    const int32_t variant = p.imageIndex >= 0 && p.imageIndex < kLookCount ? p.imageIndex : 0;
    p.visibleMargin = kVisibleMargin;
    p.blendMode = kAdditive;
    p.blendParam = kLooks[variant].strength;
    p.scalePercent = kLooks[variant].scalePercent;
    p.imageIndex = kSmallFlameFirst;
    p.workInt1 = kSmallFlameFirst;
    p.workInt3 = 1;
    p.state = kStateActive;
}

void flicker(EnemyPart& p) {
    if (p.age % kFlickerFrames != 0) return;
    const int32_t lowest = p.workInt1;
    const int32_t highest = lowest + kFlameSpan;
    p.imageIndex += p.workInt3;
    if (p.imageIndex >= highest) {
        p.imageIndex = highest;
        p.workInt3 = -1;
    } else if (p.imageIndex <= lowest) {
        p.imageIndex = lowest;
        p.workInt3 = 1;
    }
}

}  // namespace

void endingJet(EnemyPart& p) {
    if (p.state > kStateActive) {
        p.state = kStateFree;
        return;
    }
    if (p.state == kStateSpawned) setUp(p);
    attachToOwner(p);
    const Enemy* owner = partOwner(p);
    if (owner != nullptr && owner->workShort == kCarrierDocking) {
        p.workInt1 = kLargeFlameFirst;
    }
    flicker(p);
}
