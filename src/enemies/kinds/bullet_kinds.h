// The behaviour of the bullet kinds: the shared kinds 0..15 by their rows, the stage's own kinds
// 16..24 through the current stage.
#pragma once

#include <cstdint>

struct EnemyBullet;

// The kind's routine for one frame; it runs in every state but 0. Any other kind does nothing.
void runBulletKind(EnemyBullet& bullet);

// How a shot's speed changes after it is fired.
enum class SpeedProfile : uint8_t {
    kConstant,
    kAccelerating,  // starts at rest and reaches its speed in 100 frames
    kStopping,      // stops in 16 frames, turns onto the ship and speeds up again
};

// The streak behind a beam-like shot; width 0 means none.
struct BulletTrail {
    int16_t width;
    int16_t maxLength;
    int16_t fadeStep;
    int16_t imageRow;  // whose row of images draws it; -1 keeps the kind's own
    bool additive;
};

// A shared kind's numbers: what the kinds that differ only in numbers differ in.
struct BulletKindRow;
using BulletRoutine = void (*)(EnemyBullet& bullet, const BulletKindRow& row);

struct BulletKindRow {
    BulletRoutine routine;
    int32_t mix;          // weight in the balance formulas: 100 follows the rank, 0 does not
    int16_t sound;        // effect slot requested when it is fired
    int16_t radius;       // its hit circle
    int16_t circleSpan;   // 0: one circle at the centre; else two, this far ahead and behind
    bool showsDirection;  // an elongated image keeps its turn; round ones are drawn unturned
    SpeedProfile speed;
    BulletTrail trail;
};

// The routines of the kinds, by family.
void flyShot(EnemyBullet& bullet, const BulletKindRow& row);        // shots with a speed profile
void flyRailShot(EnemyBullet& bullet, const BulletKindRow& row);    // rail shot or its glued charge
void followBeam(EnemyBullet& bullet, const BulletKindRow& row);     // one segment of a beam
void fireBeam(EnemyBullet& bullet, const BulletKindRow& row);       // a beam held by its part
void carryDebris(EnemyBullet& bullet, const BulletKindRow& row);    // explosion debris carriers
