// The mid-boss's wreck: the hull breaks in two halves that drift apart, smoking, while the wreck
// sinks toward the ground (it shrinks and its shadow closes in) and bursts when it lands.
#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage01/stage01.h"
#include "stages/stage_rules.h"
#include "world/effects/effects.h"
#include "world/effects/effects_explosions.h"
#include "world/math/random.h"
#include "world/math/stepping.h"

namespace {

constexpr int32_t kHalfKind = 33;
constexpr double kLandedScale = 60.0;
constexpr double kSinkStep = 0.3;
constexpr double kFallSpeed = 2.4;
constexpr double kFallAccel = 0.5;
constexpr int32_t kSmokeKind = 1;
constexpr int kSmokeLayer = 1;

// The two halves sit in the under list at indices 0 and 1, which is how the handler finds them
// each frame as top and bottom.
constexpr PartPlacement kHalves[] = {
    {PartList::Under, 0, kHalfKind, 0, 0.0, -144.0, 0, kOnOwner},
    {PartList::Under, 1, kHalfKind, 1, 0.0, 208.0, 0, kOnOwner},
};

struct SmokeVent {
    int half;
    double dx;
    double dy;
    bool onlyHigh;  // only while the wreck is still high (large)
};
constexpr SmokeVent kVents[] = {
    {0, 55, 16, false}, {1, 58, -71, false}, {0, 0, 192, true}, {1, 0, -114, true}};

void puff(double x, double y) {
    spawnEffect(kSmokeKind, x, y, 0, 0.0, 1.0, kSmokeLayer, nextRandom() % 1024);
}

// Fields: the shadow it started with in workReal1.
void fall(Enemy& e, EnemyPart& top, EnemyPart& bottom) {
    // Each frame the top half slides 2 further along negative local y while the bottom half moves
    // the other way, so the two drift apart.
    top.localY -= 2.0;
    bottom.localX -= 1.2;
    bottom.localY += 0.8;
    // A wreck that inherited any other heading first slows by 0.5 a frame to a stop, then turns to
    // 512 and speeds up to 2.4.
    if (e.direction == 512.0) {
        e.speed = approach(e.speed, kFallAccel, kFallSpeed);
    } else {
        e.speed = approach(e.speed, kFallAccel, 0.0);
        if (e.speed == 0.0) e.direction = 512.0;
    }
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    e.x += e.velocityX;
    e.y += e.velocityY;
    e.scalePercent = approach(e.scalePercent, kSinkStep, kLandedScale);
    // The shadow shrinks with the scale: at 100 percent it equals the recorded start, and at 60 it
    // is 0; a start of 128 at scale 80 gives 128 × 20 / 40 = 64.
    const double shadow = e.workReal1 * (e.scalePercent - kLandedScale) / 40.0;
    e.shadowOffset = static_cast<int16_t>(shadow);
    top.shadowOffset = bottom.shadowOffset = e.shadowOffset;
    if (e.age % 6 == 0) {
        const EnemyPart* halves[] = {&top, &bottom};
        for (const SmokeVent& vent : kVents) {
            // The two high vents stop smoking once the scale drops below 80.
            if (vent.onlyHigh && e.scalePercent < 80.0) continue;
            puff(halves[vent.half]->x + vent.dx, halves[vent.half]->y + vent.dy);
        }
    }
    // The wreck lands when the scale reaches 60; both halves then burst and the wreck is freed.
    if (e.scalePercent > kLandedScale) return;
    explodeMedium(0, true, true, top.x, top.y);
    explodeMedium(0, true, true, bottom.x, bottom.y);
    e.state = kStateFree;
}

}  // namespace

void stage1MidBossWreck(Enemy& e) {
    if (e.state == kStateSpawned) {
        e.workReal1 = e.shadowOffset;
        e.removeMargin = -1;
        e.imageIndex = -1;
        // If the halves can't be added, the state stays spawned, so the next call repeats this
        // setup.
        if (!addPartsFromTable(e, kHalves)) return;
        e.state = kStateActive;
        return;
    }
    if (e.state != kStateActive) return;
    EnemyPart* top = listedPart(e, PartList::Under, 0);
    EnemyPart* bottom = listedPart(e, PartList::Under, 1);
    // If either half is missing, the wreck is freed at once, without the landing bursts.
    if (top == nullptr || bottom == nullptr) {
        e.state = kStateFree;
        return;
    }
    fall(e, *top, *bottom);
}

void stage1WreckHalf(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 208.0;
        p.state = kStateActive;
    }
    if (p.state == kStateActive) attachToOwner(p);
}
