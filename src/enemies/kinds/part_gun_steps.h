// What the gun, hatch and pod routines of the shared part kinds have in common: the first call
// and the end of a part, the tests that hold a gun's fire, shots from points of the part's
// turned frame, bursts counted in workShort, and hatches whose image is their opening.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;

// The first call activates the part with its on-screen margin; a dying part is freed. True
// while the part is active and runs its behaviour.
bool activatePart(EnemyPart& part, double visibleMargin);

// Tests that hold a gun's fire, made at one point: the muzzle or the part itself.
enum GunTest : uint8_t {
    kNearPlayer = 1,    // too close to the player, or too far left
    kNearEdge = 2,      // not yet 8 pixels inside the screen
    kUnderTerrain = 4,  // inside solid terrain
};
bool gunHeld(uint8_t tests, double x, double y);
// An aimed gun holds its fire while it points 64 units or more away from its aim.
bool offAim(double aim, double heading);

int16_t bearingToPlayer(double x, double y);

// A shot leaving from a point of the part's frame, turned by the part's aim, `turn` units off
// that aim.
struct ShotPoint {
    double localX;
    double localY;
    double turn;
};
void fireFromPart(const EnemyPart& part, const ShotPoint& point, double aim, int32_t kind,
                  double speed);

// Burst guns keep the frame of the running burst in workShort (1 on its first frame, 0 outside
// a burst). A burst starts when the gun is ready, nothing holds it and none runs.
enum class Burst : uint8_t { Idle, Started, Running };
Burst stepBurst(EnemyPart& part, bool ready, bool held);

// A hatch drawn by its image: on every `every`-th count it moves one image toward `target`.
// True once the image is the target.
bool stepHatch(EnemyPart& part, int32_t count, int32_t every, int32_t target);

// The owner's start delay runs while its workShort is negative; guns wait for it.
bool ownerWaits(const EnemyPart& part);
