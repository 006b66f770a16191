// The walking boss's six legs and the footprints they leave. Each leg is the shared step cycle
// with the boss's long stride; a foot that sets down presses a footprint into the ground and
// raises dust, and the two heard feet thud on lift-off and landing. When the boss falls the
// legs come apart at once: the feet burst, the shins and leg ends smoke and lie as wreckage.
#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/walker_legs.h"
#include "shell/game_globals.h"
#include "stages/stage02/boss.h"
#include "stages/stage02/stage02.h"
#include "stages/stage_rules.h"
#include "world/effects/effects.h"
#include "world/effects/effects_explosions.h"
#include "world/effects/wrecks.h"
#include "world/math/random.h"

namespace {

constexpr int16_t kLegCount = 6;
constexpr int16_t kSwingAmplitude = 96;
constexpr double kStepPeriod = 12.8;
constexpr double kCatchUp = 3.2;
constexpr int16_t kGroundHeight = 4;
constexpr int32_t kFirstStepAge = 6;  // the age at which a folded leg first stands

constexpr int32_t kFootprintCode = 4;  // layer 0, stage kind 28
constexpr int32_t kDust = 30;
constexpr int kDustLayer = 3;
constexpr int32_t kSmoke = 1;
constexpr int kLegEffectLayer = 1;
constexpr int32_t kLegWreck = 1;

void leaveFootprint(const EnemyPart& foot) {
    Enemy* print = spawnChildEnemy(kFootprintCode, foot.x, foot.y, 512, 0);
    if (print != nullptr) print->visibleMargin = 32;
}

void breakApart(const EnemyPart& p) {
    if (p.imageIndex <= kHipImage) return;  // hips vanish with the hull
    if (p.imageIndex == kFootImage) {
        explodeMedium(kLegEffectLayer, false, false, p.x, p.y);
    } else {
        spawnEffect(kSmoke, p.x, p.y, 0, 0.0, 1.0, kLegEffectLayer, nextRandom() % 1024);
    }
    spawnWreck(kLegWreck, p.x, p.y);
}

}  // namespace

void stage2BossLeg(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 96.0;
        p.shadowOffset = kGroundHeight;
    }
    const bool dying = p.state == kStateDestroyed;
    const int16_t heightBefore = p.shadowOffset;
    animateLeg(kLegCount, kSwingAmplitude, kStepPeriod, kCatchUp, p);
    if (p.state == kStateFree) {
        if (dying) breakApart(p);
        return;
    }
    const bool landed = heightBefore > kGroundHeight && p.shadowOffset == kGroundHeight;
    if (p.state == kStateActive && p.imageIndex == kFootImage &&
        (p.age == kFirstStepAge || landed))
        leaveFootprint(p);
}

// A footprint lies on the ground and scrolls away with it, dust rising round it as it is made.
void stage2Footprint(Enemy& e) {
    if (e.state == kStateSpawned) {
        e.imageIndex = 0;
        e.hitClass = 0;
        e.visibleMargin = 64;
        e.removeMargin = -1;
        constexpr double kAround[4][2] = {{-32, 0}, {32, 0}, {0, -32}, {0, 32}};
        for (const auto& at : kAround)
            spawnEffect(kDust, e.x + at[0], e.y + at[1], 0, 0.0, 1.0, kDustLayer,
                        nextRandom() % 1024);
        e.state = kStateActive;
    }
    if (e.state != kStateActive) return;
    moveWithGround(e.x);
    if (e.x < -e.visibleMargin - 320.0) e.state = kStateFree;
}
