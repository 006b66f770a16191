// What stage 7's handlers share: the stage sounds, the kind codes they spawn by, and the small
// steps every machine of the fleet takes.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;

// The stage sounds, by their index among the stage's own: the jet lighting up, the jet's
// steady roar and the small craft's whine (both kept looping), the clunk of the flagship
// docking, and the beam's discharge.
constexpr int kJetStartSound = 0;
constexpr int kJetRoarLoop = 1;
constexpr int kDockingSound = 2;
constexpr int kCraftJetLoop = 3;
constexpr int kBeamSound = 4;

// Kind codes: the layer and the kind at once.
constexpr int32_t kEarthCode = 10;         // layer 0, the earth and its clouds
constexpr int32_t kCraftCode = 89;         // layer 2, a small craft
constexpr int32_t kBlastCode = 1031;       // layer 6, a blast that touches nothing
constexpr int32_t kSmallBlastCode = 1032;  // layer 6, the mine's small blast cells
constexpr int32_t kMineCode = 144;         // layer 3, a drifting mine

// The part kinds of the stage.
constexpr int32_t kBossPartKind = 24;
constexpr int32_t kWreckKind = 25;
constexpr int32_t kBridgeKind = 26;
constexpr int32_t kMissilePodKind = 27;
constexpr int32_t kTurretKind = 28;
constexpr int32_t kHeavyTurretKind = 29;
constexpr int32_t kCraftBoosterKind = 30;
constexpr int32_t kBeamKind = 31;
constexpr int32_t kAimLineKind = 32;
constexpr int32_t kBoosterKind = 34;

// The blast images of enemy kind 31: a large one from image 0, a medium one from 8.
constexpr int16_t kLargeBlast = 0;
constexpr int16_t kMediumBlast = 8;
// A blast that plays its eight frames where it stands and drifts with the fleet.
void spawnBlast(double x, double y, int16_t firstImage);

// Steps an animated column through first..last every `frames` frames of the age, wrapping.
int32_t cycledImage(int32_t age, int32_t first, int32_t last, int32_t frames);
