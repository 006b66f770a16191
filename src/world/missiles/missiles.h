// Shootable missiles: stage enemies launch them, they kill the ship on contact like a bullet
// and take damage from the player's shots like an enemy. 64 records of two kinds: a straight
// missile and a homing one that accelerates and curves toward the ship.
#pragma once

#include <cstdint>

constexpr int kMissileSlots = 64;
constexpr int kMissileHitCircles = 4;
// An angle with this bit set launches the missile toward the ship.
constexpr int32_t kAimAtPlayer = 0x8000;

enum MissileKind : int32_t { kStraightMissile = 0, kHomingMissile = 1 };

// The defaults are a cleared record.
struct Missile {
    double x = 0.0;
    double y = 0.0;
    double vx = 0.0;  // last movement step
    double vy = 0.0;
    int16_t hitRadius[kMissileHitCircles] = {-1, -1, -1, -1};  // -1 ends the list
    int16_t hitOffsetX[kMissileHitCircles] = {};  // centres in the frame turned by drawAngle
    int16_t hitOffsetY[kMissileHitCircles] = {};
    int16_t state = 0;  // 0 free, 1 spawned, 2 flying, 3 destroyed, 4 to be removed
    int32_t age = 0;
    int32_t rankAtSpawn = 0;
    int32_t hitPoints = 0;  // below 0: cannot be hurt
    int32_t missileKind = kStraightMissile;
    double heading = 0.0;
    int16_t drawAngle = 0;
    int32_t frame = 0;  // image 0..7 of the kind's sheet; -1 hides it
    int32_t brightness = 255;
    double speed = 0.0;
    int16_t homingLocked = 0;  // 1 once the turn rate has peaked
    double turnRate = 0.0;
    uint8_t onScreen = 0;  // drawn on screen this frame: only a visible missile hits the ship
    int16_t hitClass = 2;  // 2 hits the ship and can be shot, 1 hits the ship only, 3 shot only
    double visibleMargin = 0.0;  // off screen by more than this it is removed; -1 never
    double hitMargin = 0.0;      // margin of the visibility tests of drawing and smoke
    int16_t hitFlash = 0;        // 128 after a hit it survived, fading by 16 per frame
    int16_t slotIndex = 0;
};

// Beside GameGlobals, like the enemy tables.
extern Missile missiles[kMissileSlots];

// The first free record set up as a missile of the kind at (x, y) flying along the angle (or
// toward the ship, with kAimAtPlayer); the slot, or -1 when none is free or the kind is unknown.
int spawnMissile(int32_t missileKind, double x, double y, int32_t angle);
// Every record free (the entity-table reset at each stage start and restart).
void resetMissiles();
// A hit for the amount: the hit sound, then a flash while it survives or destroyed. Nothing
// for an amount of 0 or less, a missile that cannot be hurt or one that is not flying.
void damageMissile(Missile& missile, int32_t amount);
// Where a homing beam locked onto the missile turns: its position while it flies on screen.
bool missileLockPoint(int16_t slot, double& x, double& y);
// Missiles in flight (records whose state is not 0).
int32_t countLiveMissiles();
// Every missile drawn as it stands, nothing changed (the pause picture).
void drawMissiles();
