// Stage 1's tracked boss: what its hull and its parts share. The hull drives in, shuttles and
// leaves when its time is up; the parts fire, and they move the boss through its
// transformation, which starts once both arm guns are gone (the boss at two thirds of its hit
// points) and ends with the turret turned round to face the player.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;

// The transformation phase, kept in the hull's workInt1: the parts read it and advance it.
enum BossTransformPhase : int32_t {
    kArmsFolded = 0,     // arm guns and fan gun fire; pods fire while the boss shuttles
    kArmsSlideOut = 1,   // both arms slide outward
    kFirstArmTurns = 2,  // arm 0 swings about
    kBodyExtends = 3,    // the front body extends while arm 1 swings about
    kTurretTurns = 4,    // the turret base turns round toward -x
    kTransformed = 5,    // body drawn back, turret tracks the player, its guns fire
};

// The hull's movement phase, kept in its workShort.
constexpr int16_t kDrivingIn = 0;
constexpr int16_t kShuttling = 1;
constexpr int16_t kStopping = 100;  // the time limit has run out
constexpr int16_t kLeaving = 101;

// The part kinds of the boss and the variants that select each part's role.
constexpr int32_t kBossTurretKind = 24;
constexpr int32_t kBossArmKind = 25;
constexpr int32_t kBossBodyKind = 26;
constexpr int32_t kBossOverlayKind = 27;
constexpr int32_t kBossTrackKind = 28;

constexpr int32_t kTurretBase = 0;
constexpr int32_t kTurretGun = 1;
constexpr int32_t kArmGun = 2;  // variants 0 and 1 are the two arms
constexpr int32_t kFrontBody = 0;
constexpr int32_t kPodClosed = 2;  // pods open through 2..5
constexpr int32_t kPodOpen = 5;
constexpr int32_t kFanGunIdle = 6;  // the fan gun winds up through 6..9
constexpr int32_t kFanGunSpinning = 9;

// The stage sounds of the transformation: the servo whine of a slide and the clunk of a part
// locking into place.
constexpr int kServoSound = 0;
constexpr int kLockSound = 1;

// The boss a part belongs to, or nullptr once it is gone.
Enemy* bossOf(const EnemyPart& part);
// The boss's transformation phase as its parts see it; kArmsFolded without a boss.
int32_t transformPhase(const EnemyPart& part);
void advanceTransform(const EnemyPart& part, BossTransformPhase phase);
