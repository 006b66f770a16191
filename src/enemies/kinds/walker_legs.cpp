#include "enemies/kinds/walker_legs.h"

#include <cmath>

#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "world/math/angles.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"

namespace {

constexpr int16_t kGroundHeight = 4;
constexpr int32_t kFoldedFrames = 6;
constexpr double kSwingHalf = 512.0;
constexpr int32_t kLiftStep = 1;
constexpr int32_t kSettleStep = 3;
constexpr int16_t kShinsPerLeg = 4;  // three shins and the leg end share the foot's end point

// Start phases by leg number: four legs walk in diagonal pairs half a cycle apart; six legs in
// pairs a quarter cycle apart, the first and last leg together.
constexpr int16_t kFourLegPhases[4] = {0, 512, 512, 0};
constexpr int16_t kSixLegPhases[6] = {0, 256, 512, 512, 768, 0};

// Footstep sounds by swing amplitude: the heavier the stride, the heavier the step.
struct FootstepSounds {
    int16_t fromAmplitude;
    int liftOff;
    int landing;
};
constexpr FootstepSounds kFootsteps[] = {{96, 36, 37}, {64, 30, 32}, {0, 29, 31}};

const FootstepSounds& footstepSounds(int16_t amplitude) {
    for (const FootstepSounds& sounds : kFootsteps)
        if (amplitude >= sounds.fromAmplitude) return sounds;
    return kFootsteps[2];
}

struct Leg {
    Enemy& owner;
    int16_t role;     // place in the leg's six records
    int16_t number;   // leg number
    bool moving;      // the owner moves along x, which drives the step cycle
    double catchUp;   // how much faster than the body a swinging leg catches up
};

bool swinging(const EnemyPart& p) {
    return p.direction >= kSwingHalf;
}

// A leg count or leg number without a start phase frees the record.
void setUpLeg(int16_t legCount, int16_t amplitude, EnemyPart& p, const Leg& leg) {
    p.workInt4 = p.imageIndex;
    if (p.imageIndex >= kHeardFootMark) p.imageIndex -= kHeardFootMark;
    p.state = 2;
    p.workInt1 = static_cast<int32_t>(p.drawAngle);
    p.workInt2 = leg.number < legCount / 2 ? -amplitude : amplitude;
    p.workReal4 = p.x;
    p.workReal5 = p.y;
    if (leg.role == kLegFoot) p.drawAngle = 0.0;  // feet are never turned
    if (legCount == 4 && leg.number < 4) {
        p.direction = kFourLegPhases[leg.number];
    } else if (legCount == 6 && leg.number < 6) {
        p.direction = kSixLegPhases[leg.number];
    } else {
        p.state = 0;
        return;
    }
    p.workReal3 = p.drawAngle;
    const bool lifted = leg.role != kLegRoot && leg.moving && swinging(p);
    p.shadowOffset = lifted ? leg.owner.shadowOffset : kGroundHeight;
}

// The hip rides on the body and sweeps the leg through its swing while the foot is in the air;
// standing, it keeps the last swing angle.
void swingHip(double stepPeriod, EnemyPart& p, const Leg& leg) {
    attachToOwner(p);
    turnByDistanceRate(stepPeriod, leg.owner.velocityX, p.direction);
    if (!swinging(p)) return;
    const int phase = static_cast<int>(p.direction) & (kAngleUnits - 1);
    p.workReal3 = wrapAngleF(p.workInt2 * cosTable[phase] + p.workInt1);
    if (p.workShort == 0) {
        p.drawAngle = p.workReal3;
        p.workShort = 1;
    }
}

// Standing, the foot stays where it was on the ground, which the scroll carries on; swinging,
// it catches up with the leg end and then rides on it. Its place is the end point of the leg's
// shins for this frame.
void placeFoot(EnemyPart& p, const Leg& leg) {
    if (const EnemyPart* legEnd = parentPartOf(p)) p.direction = legEnd->direction;
    const double groundX = p.x + game.map.scrollSpeed;
    const double groundY = p.y;
    if (leg.moving && swinging(p)) {
        attachToParentPart(p);
        if (p.workInt3 == 0) {
            p.workReal6 = p.x;
            p.workReal7 = p.y;
            const double step = leg.catchUp * std::fabs(leg.owner.velocityX);
            p.x = approach(groundX, step, p.workReal6);
            p.y = approach(groundY, step, p.workReal7);
            if (p.x == p.workReal6 && p.y == p.workReal7) p.workInt3 = 1;
        }
    } else {
        p.workInt3 = 0;
        p.x = groundX;
        p.y = groundY;
    }
    for (int16_t i = 1; i <= kShinsPerLeg; ++i) {
        const int index = p.listIndex + i;
        if (index >= kEnemyPartList) break;
        const int16_t slot = leg.owner.parts[index];
        if (slot < 0 || slot >= kPartSlots || enemyParts[slot].owner != p.owner) continue;
        enemyParts[slot].x = p.x;
        enemyParts[slot].y = p.y;
    }
}

// The shins and the leg end lie evenly on the straight line from the hip to the leg's end
// point: the planted foot while standing, a point a leg's length from the hip along the swing
// angle while swinging. Returns false when the hip is not up yet and the frame ends early.
bool stretchLeg(EnemyPart& p, const Leg& leg) {
    EnemyPart* hip = parentPartOf(p);
    if (hip == nullptr) return false;
    p.direction = hip->direction;
    double endX = p.x;  // the foot's place, handed over by the foot this frame
    double endY = p.y;
    if (swinging(p)) {
        if (hip->state < 2) return false;
        p.attached = 1;
        const double s = leg.owner.scalePercent / 100.0;
        const double targetX = offsetX(hip->x, s * p.localX, s * p.localY, hip->workReal3);
        const double targetY = offsetY(hip->y, s * p.localX, s * p.localY, hip->workReal3);
        if (p.workInt3 == 0) {
            const double step = leg.catchUp * std::fabs(leg.owner.velocityX);
            endX = approach(p.x + game.map.scrollSpeed, step, targetX);
            endY = approach(p.y, step, targetY);
            if (endX == targetX && endY == targetY) p.workInt3 = 1;
        } else {
            endX = targetX;
            endY = targetY;
        }
    } else {
        p.workInt3 = 0;
    }
    p.workReal4 = endX;
    p.workReal5 = endY;
    const double share = leg.role / static_cast<double>(kLegEnd);
    p.x = hip->x + share * (endX - hip->x);
    p.y = hip->y + share * (endY - hip->y);
    p.drawAngle = aimAngle(hip->x, hip->y, p.x, p.y);
    hip->drawAngle = p.drawAngle;  // the hip points along the leg
    return true;
}

// A swinging leg rises toward the body's height, a standing one settles on the ground; heard
// feet sound as they leave the ground and as they come down on it.
void liftOrSettle(int16_t amplitude, EnemyPart& p, const Leg& leg) {
    const bool heard = p.workInt4 >= kHeardFootMark;
    const FootstepSounds& sounds = footstepSounds(amplitude);
    if (leg.moving && swinging(p)) {
        if (heard && p.shadowOffset == kGroundHeight) requestEffect(sounds.liftOff);
        p.shadowOffset = static_cast<int16_t>(
            approachInt(kLiftStep, p.shadowOffset, leg.owner.shadowOffset));
    } else {
        const int16_t before = p.shadowOffset;
        p.shadowOffset =
            static_cast<int16_t>(approachInt(kSettleStep, p.shadowOffset, kGroundHeight));
        if (heard && before > kGroundHeight && p.shadowOffset == kGroundHeight)
            requestEffect(sounds.landing);
    }
}

}  // namespace

void animateLeg(int16_t legCount, int16_t swingAmplitude, double stepPeriod,
                double catchUpFactor, EnemyPart& p) {
    Enemy* owner = partOwner(p);
    if (owner == nullptr) return;
    const Leg leg{*owner, static_cast<int16_t>(p.listIndex % kLegRecords),
                  static_cast<int16_t>(p.listIndex / kLegRecords), owner->velocityX != 0.0,
                  catchUpFactor};
    if (p.state == 1) {
        setUpLeg(legCount, swingAmplitude, p, leg);
        return;
    }
    if (p.state == 3) {
        p.state = 0;
        return;
    }
    if (p.state != 2) return;
    if (p.age < kFoldedFrames) {  // folded in the spawn pose
        if (leg.role == kLegRoot) {
            attachToOwner(p);
        } else {
            attachToParentPart(p);
        }
        return;
    }
    if (leg.role == kLegRoot) {
        swingHip(stepPeriod, p, leg);
        return;
    }
    if (leg.role == kLegFoot) {
        placeFoot(p, leg);
    } else if (!stretchLeg(p, leg)) {
        return;
    }
    liftOrSettle(swingAmplitude, p, leg);
}
