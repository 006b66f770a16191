// Stage 8's boss: the borer, a tracked tunnelling machine that grinds up the cavern toward the
// player, its drill head first. The fight is against its furnace core (part kind 27 variant 0);
// the hull itself takes no shots. Three phases, read from the core's hit points:
//   grinding  (full to two thirds): it weaves across the shaft while its two turrets fire
//             aimed bursts of three;
//   quarrying (two thirds to one third): the drill spins up and strikes the roof, bringing
//             rocks down the shaft in lanes, while the shovel arms throw fans in turn;
//   furnace   (the last third): the furnace hatch opens and the core throws rings with gaps
//             that turn from ring to ring, the turrets still firing.
// Each phase begins with a lull in which the engine catches and the machine shudders; the core
// cannot be worn down during it. When its three minutes are up it backs off down the shaft.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;

enum BorerPhase : int32_t { kGrinding = 0, kQuarrying = 1, kFurnace = 2 };

constexpr int32_t kBorerLull = 70;

// The part kinds and the variants that select each part's role.
constexpr int32_t kBorerTurretKind = 24;  // 0 a turret, 1 its wreck
constexpr int32_t kBorerArmKind = 25;     // frames 0..5 a shovel arm's swing
constexpr int32_t kBorerDrillKind = 26;   // frames 0..2 the drill head turning
constexpr int32_t kBorerCoreKind = 27;    // 0 the core, 4..5 the furnace hatch, 7..10 vents
constexpr int32_t kBorerTrackKind = 28;
constexpr int32_t kBorerStackKind = 34;   // 0..1 an exhaust stack; 2..7 and 8..13 loaded rock

constexpr int32_t kBorerCore = 0;
constexpr int32_t kBorerHatchShut = 4;
constexpr int32_t kBorerHatchOpen = 5;
constexpr int32_t kBorerVentFirst = 7;
constexpr int32_t kBorerVentLast = 10;

// The core's entry in the boss's extraParts list.
constexpr int16_t kBorerCoreEntry = 0;

// What a part reads from the boss: the phase, frames spent in it, and whether it may fire
// (driven in, time not up, past the phase's lull).
struct BorerView {
    int32_t phase = kGrinding;
    int32_t phaseFrames = 0;
    bool mayFire = false;
};
BorerView borerView(const EnemyPart& part);

// A part's end when the boss falls: an explosion where it is, then freed.
void blowUpWithBorer(EnemyPart& part);
