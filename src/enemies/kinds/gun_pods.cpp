// The gunship's gun pods, which set off its fire: once the hovering gunship has counted long
// enough, the first pod to see it moves the count to 1000; the pods then slide out with a
// shake at each stop, the gunship fires its fans from them at 1031, and from 1048 on they slide
// back home. The late set's pods only slide sideways, and its hull guns open a hatch to fire
// one shot each.
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/kind_routines.h"
#include "enemies/kinds/part_gun_steps.h"
#include "enemies/part_operations.h"
#include "world/math/stepping.h"
#include "world/scoring/balance_formulas.h"

namespace {

// The gunship's hover count while its pods are out, and from when they come back.
constexpr int32_t kPodsOut = 1000;
constexpr int32_t kPodsBack = 1048;

enum class PodMove : uint8_t { SlideX, SlideY, Wait };

// A slide to `target` (sideways: outward, by the pod's side) by `rate` per frame, ending in a
// shake; or a wait of `target` frames.
struct PodStep {
    PodMove move;
    double target;
    double rate;
    int16_t shake;
};

struct PodTravel {
    int count;
    PodStep steps[3];
};

struct PodSet {
    int32_t triggerMix;
    PodTravel out;
    PodTravel back;
};

constexpr PodSet kFirstSetPods = {
    80,
    {3, {{PodMove::SlideX, -8, 1.6, 4}, {PodMove::Wait, 9, 0, 0}, {PodMove::SlideY, 80, 2, 8}}},
    {3, {{PodMove::SlideY, 64, 2, 4}, {PodMove::Wait, 9, 0, 0}, {PodMove::SlideX, -16, 1.6, 8}}},
};
constexpr PodSet kLateSetPods = {
    75,
    {2, {{PodMove::Wait, 9, 0, 0}, {PodMove::SlideY, 68, 2, 8}}},
    {2, {{PodMove::SlideY, 48, 2, 4}, {PodMove::Wait, 9, 0, 0}}},
};

// workInt4: the travel under way (0 out, 1 back); workInt3: its step; workInt2: frames waited.
constexpr int32_t kTravellingOut = 0;
constexpr int32_t kTravellingBack = 1;

constexpr int32_t kLastPodImage = 1;
constexpr int32_t kGunClosed = 2;
constexpr int32_t kGunOpen = 5;
constexpr int32_t kWreckedGunImage = 4;

void setOff(EnemyPart& p, int32_t travel) {
    p.workInt4 = travel;
    p.workInt3 = 0;
    p.workInt2 = 0;
}

void stepTravel(EnemyPart& p, const PodTravel& travel) {
    if (p.workInt3 >= travel.count) return;
    const PodStep& step = travel.steps[p.workInt3];
    if (step.move == PodMove::Wait) {
        p.workInt2 += 1;
        if (p.workInt2 >= step.target) {
            p.workInt3 += 1;
            p.workInt2 = 0;
        }
        return;
    }
    const double side = p.localY < 0.0 ? -1.0 : 1.0;
    double& offset = step.move == PodMove::SlideX ? p.localX : p.localY;
    const double target = step.move == PodMove::SlideX ? step.target : step.target * side;
    offset = approach(offset, step.rate, target);
    if (offset != target) return;
    p.shakeTimer = step.shake;
    p.workInt3 += 1;
}

// A pod at rest counts as home from its last travel back; one that has not finished coming
// back when the gunship moves on finishes on the way.
void runPod(EnemyPart& p, const PodSet& set) {
    Enemy* owner = partOwner(p);
    if (owner == nullptr) return;
    int32_t& count = owner->workInt1;
    if (count < kPodsOut && count >= fireInterval(10, set.triggerMix, p.rankAtSpawn))
        count = kPodsOut;
    const bool out = count >= kPodsOut && count < kPodsBack;
    const int32_t travel = out ? kTravellingOut : kTravellingBack;
    if (travel != p.workInt4) setOff(p, travel);
    stepTravel(p, out ? set.out : set.back);
}

void setUpPod(EnemyPart& p, const PodSet& set) {
    if (p.state != 1) return;
    p.workInt4 = kTravellingBack;
    p.workInt3 = set.back.count;
}

// A hull gun opens its hatch every third frame, fires one shot at the player on the fourth
// count after (workInt1) unless it is too near the edge, and closes again (workInt2 counts).
void runHullGun(EnemyPart& p) {
    if (ownerWaits(p)) return;
    const int32_t phase = (p.listIndex / 2) * 2 + 2;
    const bool ready = partFireReady(75, p, 30, phase, p.rankAtSpawn);
    const Burst burst = stepBurst(p, ready, false);
    if (burst == Burst::Idle) {
        if (p.imageIndex > kGunClosed) {
            p.workInt2 += 1;
            stepHatch(p, p.workInt2, 3, kGunClosed);
        }
        return;
    }
    if (burst == Burst::Started) p.workInt1 = 0;
    if (!stepHatch(p, p.workShort, 3, kGunOpen)) return;
    p.workInt1 += 1;
    if (p.workInt1 % 4 != 0) return;
    if (!gunHeld(kNearEdge, p.x, p.y)) fireBullet(4, p.x, p.y, 2.8, bearingToPlayer(p.x, p.y), 64);
    p.workShort = 0;
}

}  // namespace

void updateGunshipPod(EnemyPart& p) {
    setUpPod(p, kFirstSetPods);
    if (!activatePart(p, 80.0)) return;
    attachToOwner(p);
    if (p.imageIndex <= kLastPodImage) runPod(p, kFirstSetPods);
}

// A wrecked hull gun stays on the gunship as long as it flies.
void updateLateGunshipFitting(EnemyPart& p) {
    if (p.imageIndex <= kLastPodImage) {
        setUpPod(p, kLateSetPods);
        if (!activatePart(p, 80.0)) return;
        attachToOwner(p);
        runPod(p, kLateSetPods);
        return;
    }
    if (p.state == 1) {
        p.state = 2;
        p.visibleMargin = 32.0;
    }
    attachToOwner(p);
    if (p.state >= 3) {
        p.imageIndex = kWreckedGunImage;
        return;
    }
    runHullGun(p);
}
