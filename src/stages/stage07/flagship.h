// The flagship, stage 7's boss: what its hull and its parts share. The hull flies in, docks its
// two pods with a clunk and fights in three phases set by its hit points; each change is
// announced by a shudder and the docking clunk, and the guns hold their fire while it lasts.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;

enum FlagshipPhase : int32_t {
    kDocking = 0,        // flying in; the pods slide in and lock
    kBroadsides = 1,     // swinging across the field: side cannons fan, turrets aim
    kBeamSweeps = 2,     // holding mid-field: the core cannon's beam sweeps after the ship
    kLastStand = 3,      // weaving fast: spiral streams from the side cannons, the pods sow mines
    kWithdrawing = 100,  // its time is up: it holds fire and climbs away
};

// Frames after a phase change during which the guns hold their fire.
constexpr int32_t kPhaseChangeFrames = 60;

// Variants of part kind 24.
constexpr int32_t kCoreCannon = 0;
constexpr int32_t kSideCannon = 1;      // images 1..4
constexpr int32_t kFlagshipTurret = 5;  // images 5..8
constexpr int32_t kLeftPod = 9;
constexpr int32_t kRightPod = 10;

// The flagship's phase as a part sees it (kWithdrawing once it is gone), and whether its guns
// may fire this frame.
int32_t orbitalFlagshipPhase(const EnemyPart& part);
bool flagshipGunsFree(const EnemyPart& part);
