// The step cycle of a walking enemy's legs, shared by the walkers and the walking bosses.
//
// A leg is six part records in the owner's `parts` list, entries 6n .. 6n + 5 for leg n; the
// entry's place in its six gives the record's role:
//
//   6n + 5  hip (root), hangs on the owner at the hip position, image 0
//   6n + 4  leg end, hangs on the hip, spawned at (length, 0), image 2
//   6n + 3, 6n + 2, 6n + 1  shins, hang on the hip, spawned at (length, 0), image 1
//   6n      foot, hangs on the leg end at (0, 0), image 3, or 103 for a foot whose steps are heard
//
// The hip advances the step phase (`direction`, 0..1023) with the owner's motion along x; the
// others copy it. In the standing half (below 512) the foot stays planted on the ground and
// scrolls with the map while the body moves on; in the swing half it follows the leg, which
// sweeps through the swing angle, and lifts its shadow toward the owner's height.
//
// Work fields of the leg records:
//   workInt1  the hip's base angle        workInt2  signed swing amplitude
//   workReal3 the hip's swing angle       workInt3  1 once caught up with this swing's target
//   workInt4  the image given at spawn (100 or more: a heard foot)
//   workReal4, workReal5  the leg's end point this frame (shins and leg end)
//   workReal6, workReal7  the foot's swing target
//   workShort the hip has taken its first swing angle
#pragma once

#include <cstdint>

struct EnemyPart;

// Records in a leg and entries of the owner's list per leg.
constexpr int16_t kLegRecords = 6;
constexpr int16_t kLegRoot = 5;
constexpr int16_t kLegEnd = 4;
constexpr int16_t kLegFoot = 0;
// The image offset that marks a foot whose lift-offs and landings are heard.
constexpr int32_t kHeardFootMark = 100;

// One leg record's frame, in every state: set-up, six folded frames, then the step cycle; a
// dying record (state 3) is freed at once. A legCount other than 4 or 6 frees the record.
// The swing amplitude also picks the footstep sounds: light below 64, heavy below 96, and the
// stage's own pair from 96 on.
void animateLeg(int16_t legCount, int16_t swingAmplitude, double stepPeriod,
                double catchUpFactor, EnemyPart& part);
