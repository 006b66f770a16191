// Shots that fly on their own: main and fan shots, homing missiles and their trails.
#include "audio/sound.h"
#include "player/player_sounds.h"
#include "player/shot_kinds.h"
#include "player/shots.h"
#include "shell/game_globals.h"
#include "world/math/angles.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"

namespace {

constexpr double kStraightSpeed = 24.0;
constexpr double kMissileStartSpeed = 12.0;
constexpr double kMissileTopSpeed = 24.0;
constexpr double kMissileAcceleration = 0.1;
constexpr int32_t kMissileSteadyAge = 32;  // from here the missile speeds up and stops turning
constexpr int kSparkFirstFrame = 8;
constexpr int kSparkLastFrame = 11;
constexpr int kSparkFramePeriod = 3;

double cosOf(int16_t angle) {
    return cosTable[wrapAngle(angle)];
}
double sinOf(int16_t angle) {
    return sinTable[wrapAngle(angle)];
}

void setUpStraightShot(int slot) {
    ShotTable& s = game.ship.shots;
    const int16_t v = s.variant[slot];
    const bool fan = s.kind[slot] == kShotFan;
    // lifetimeA holds the speed. The velocity is fixed here from the starting angle, so straight
    // shots never turn.
    s.lifetimeA[slot] = kStraightSpeed;
    s.speedX[slot] = kStraightSpeed * cosOf(s.angle[slot]);
    s.speedY[slot] = kStraightSpeed * sinOf(s.angle[slot]);
    // Example at variant 2: a fan shot deals 2198 and a main shot 2442.
    s.damage[slot] = fan ? 1800 + 199 * v : 2000 + 221 * v;
    s.scaleTarget[slot] = 70 + 15 * v;
    const int16_t radius = fan ? 8 : 4;
    // Two circles lie on the shot's own axis, 4 px behind and at its centre. Fan circles are twice
    // as wide.
    setShotCircle(slot, 0, radius, -4.0);
    setShotCircle(slot, 1, radius, 0.0);
    // applyCommonRules ends these shots once they are 64 px off screen.
    s.cullMargin[slot] = 64.0;
    s.isProjectile[slot] = 1;
    s.hitByCircles[slot] = 1;
    requestEffect(kSoundMainShot);
    s.state[slot] = kShotActive;
}

void setUpMissile(int slot) {
    ShotTable& s = game.ship.shots;
    const int16_t v = s.variant[slot];
    // A missile starts at 12 px per frame. Only after kMissileSteadyAge does it accelerate toward
    // 24.
    s.lifetimeA[slot] = kMissileStartSpeed;
    s.damage[slot] = 1350 + 450 * v;
    s.scale[slot] = 100 + 50 * v;
    setShotCircle(slot, 0, 4, -2.0);
    setShotCircle(slot, 1, 4, 2.0);
    s.cullMargin[slot] = 128.0;
    // The starting turn rate is 12 per frame at variant 0 and grows by 12 per variant.
    s.turnRate[slot] = 12 * v + 12;
    requestEffect(kSoundMissile);
    s.state[slot] = kShotActive;
}

void steerMissile(int slot) {
    ShotTable& s = game.ship.shots;
    if (s.age[slot] >= kMissileSteadyAge) {
        // The step is a thirty-second of the starting turn rate. Example at variant 0: steps of
        // 0.375 toward 0 from a rate of 12.
        const double decay = (12 * s.variant[slot] + 12) / 32.0;
        s.turnRate[slot] = approach(s.turnRate[slot], decay, 0.0);
        s.lifetimeA[slot] = approach(s.lifetimeA[slot], kMissileAcceleration, kMissileTopSpeed);
    }
    // A missile steers only when the hit scan gave it a point this frame.
    if (s.homingState[slot] == 2) {
        const int16_t bearing =
            aimAngle(s.x[slot], s.y[slot], s.homingTargetX[slot], s.homingTargetY[slot]);
        s.angle[slot] = static_cast<int16_t>(turnToward(bearing, s.angle[slot], s.turnRate[slot]));
    }
    // The hit scan offers a fresh point every frame.
    s.homingState[slot] = 1;
}

void leaveTrail(int slot) {
    ShotTable& s = game.ship.shots;
    const int shift = podSlotShift(slot);
    // Trails use slots from 42 through the pod range's end, shifted for pod 1. When none is free,
    // no trail is left.
    const int trail = firstFreeShot(kTrailFirstSlot + shift, kPodLastSlot + shift);
    if (trail < 0) return;
    // The trail is placed at the missile's current position and angle, after this frame's move.
    spawnShot(kShotTrail, s.variant[slot], s.x[slot], s.y[slot], 0, 0.0, s.angle[slot], trail);
    s.owner[trail] = s.owner[slot];
}

}  // namespace

void runHitSpark(int slot) {
    ShotTable& s = game.ship.shots;
    // The first call only starts the spark at frame 8. Each later call counts toward the next
    // frame, so frames 8 to 11 each last 3 calls and the slot is freed on the twelfth.
    if (s.hitSparkStarted[slot] == 0) {
        s.hitSparkStarted[slot] = 1;
        s.frame[slot] = kSparkFirstFrame;
        s.param[slot] = 0;
        return;
    }
    if (++s.param[slot] % kSparkFramePeriod == 0) ++s.frame[slot];
    if (s.frame[slot] > kSparkLastFrame) s.state[slot] = kShotFree;
}

void updateStraightShot(int slot) {
    ShotTable& s = game.ship.shots;
    switch (s.state[slot]) {
        case kShotSpawned:
            setUpStraightShot(slot);
            break;
        case kShotActive:
            s.x[slot] += s.speedX[slot];
            s.y[slot] += s.speedY[slot];
            // Frame 4 is the flying picture.
            s.frame[slot] = 4;
            break;
        default:
            // Any other state, in practice ending, plays the hit spark.
            runHitSpark(slot);
            break;
    }
}

void updateMissile(int slot) {
    ShotTable& s = game.ship.shots;
    switch (s.state[slot]) {
        case kShotSpawned:
            setUpMissile(slot);
            break;
        case kShotActive:
            steerMissile(slot);
            // Unlike straight shots, a missile moves at its current speed along its current,
            // possibly steered, angle.
            s.x[slot] += s.lifetimeA[slot] * cosOf(s.angle[slot]);
            s.y[slot] += s.lifetimeA[slot] * sinOf(s.angle[slot]);
            s.frame[slot] = 4;
            // A trail is left on even ages only. The age is advanced after the handler, in
            // applyCommonRules.
            if (s.age[slot] % 2 == 0) leaveTrail(slot);
            break;
        default:
            runHitSpark(slot);
            break;
    }
}

void updateMissileTrail(int slot) {
    ShotTable& s = game.ship.shots;
    if (s.state[slot] == kShotSpawned) {
        s.alpha[slot] = 255;
        s.scale[slot] = 50 * s.variant[slot] + 100;
        s.frame[slot] = 0;
        s.isProjectile[slot] = 0;
        s.hitByCircles[slot] = 0;
        s.cullMargin[slot] = -1.0;
        s.state[slot] = kShotActive;
        return;
    }
    // The picture steps from frame 0 once every two frames and is freed after frame 5.
    if (s.age[slot] % 2 == 0) ++s.frame[slot];
    if (s.frame[slot] > 5) s.state[slot] = kShotFree;
}
