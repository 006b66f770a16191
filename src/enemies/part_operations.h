// Building an enemy from parts and the operations part routines use every frame: spawning into
// the owner's lists, following the owner or a parent part, recoil, fire timing, hit points.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;

// The lowest free part slot set up as spawned, at the owner's position, with the owner's shadow;
// -1 when the table is full. It is not entered into a list.
int16_t spawnPart(int16_t listIndex, int32_t kind, double localX, double localY, int32_t angle,
                  const EnemyPart* parentPart, int32_t imageIndex, Enemy& owner);

// spawnPart into entry listIndex of the owner's parts (0..35) or extraParts (0..39), drawn
// under and over the owner; the angle is reduced into one turn. Returns the slot, or -1 when the
// index is outside the list (the owner is left alone) or the table is full (the owner gives up
// and is freed: an enemy never runs with a missing part). A set-up stops at the first -1.
int16_t addPart(int32_t angle, int16_t listIndex, Enemy& owner, int32_t kind,
                const EnemyPart* parentPart, int32_t imageIndex, double localX, double localY);
int16_t addExtraPart(int32_t angle, int16_t listIndex, Enemy& owner, int32_t kind,
                     const EnemyPart* parentPart, int32_t imageIndex, double localX,
                     double localY);

// The owner and the parent part of a part, or null.
Enemy* partOwner(const EnemyPart& part);
EnemyPart* parentPartOf(const EnemyPart& part);

// Places the part at its local offset in the owner's turned and scaled frame, shaking while its
// shake timer runs; marks it attached for this frame.
void attachToOwner(EnemyPart& part);
// The same, but from its second frame on the part moves only halfway there each frame.
void attachToOwnerSmoothed(EnemyPart& part);
// Places the part in its parent part's frame (mirrored with a flipped parent) while the parent
// is active, and shakes with it.
void attachToParentPart(EnemyPart& part);
// Pushes the part back against its aim by its recoil; call after attaching.
void applyRecoil(EnemyPart& part);

// As setEnemyHitPoints, for a part with hit points of its own.
void setPartHitPoints(int32_t rank, EnemyPart& part, int32_t base);
// The part's own hit points taken by amount while it is active: a flash while it survives,
// destroyed and scored at 0 or below. Callers hurt only parts whose hitPoints are not negative.
void damagePart(EnemyPart& part, int32_t amount);
// A core part: the owner, while not yet destroyed, takes the part's state.
void passStateToOwner(EnemyPart& part);

// As enemyFireReady for a part, except that a running cool-down is only shortened to the
// interval. An interval of 0 never fires.
bool partFireReady(int32_t mix, EnemyPart& part, int32_t intervalBase, int32_t phaseBase,
                   int32_t rank);
