// The behaviour of the bullet kinds: the shared kinds 0..15 by their rows, the stage's own kinds
// 16..24 through the current stage.
#pragma once

#include <cstdint>

struct EnemyBullet;

// The kind's routine for one frame; it runs in every state but 0. Any other kind does nothing.
void runBulletKind(EnemyBullet& bullet);

// A shared kind's numbers: what the kinds that differ only in numbers differ in.
struct BulletKindRow;
using BulletRoutine = void (*)(EnemyBullet& bullet, const BulletKindRow& row);

struct BulletKindRow {
    BulletRoutine routine;
    int32_t mix;          // weight in the balance formulas: 100 follows the rank, 0 does not
    int16_t sound;        // effect slot requested when it is fired
    int16_t radius;       // one hit circle at its centre
    bool showsDirection;  // an elongated image keeps its turn; round ones are drawn unturned
    bool accelerates;     // starts at rest and reaches its speed in 100 frames
};

// Routines of the kinds still to be built; each frees the bullet on its first update.
void unbuiltBulletKind(EnemyBullet& bullet, const BulletKindRow& row);
