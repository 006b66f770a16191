// The flagship: what its hull and its parts share. The hull flies in, hovers over the landing
// platforms swaying wider as the fight goes on, and leaves when its time is up; its parts fire
// by the attack phase the hull keeps, which follows the hull's own hit points.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;

// The attack phase, kept in the hull's workInt1.
enum FlagshipPhase : int32_t {
    kGunline = 1,    // flak dome, rotary guns and twin cannons
    kWingsOpen = 2,  // below two thirds: the wings open, their guns and the missile hatches join
    kCoreBared = 3,  // below one third: the dome blows off, the reactor and the beam emitters wake
};

// The flight, kept in the hull's workShort.
constexpr int16_t kFlyingIn = 0;
constexpr int16_t kHoldingStation = 1;
constexpr int16_t kWithdrawing = 100;  // its time is up

// After a phase change the guns hold their fire while the hull changes shape.
constexpr int32_t kPhaseChangeFrames = 90;

constexpr int32_t kEnginePartKind = 24;
constexpr int32_t kTurretPartKind = 25;
constexpr int32_t kWingPartKind = 26;
constexpr int32_t kHatchPartKind = 27;
constexpr int32_t kCannonPartKind = 28;

// Part variants: the image columns they start with.
constexpr int32_t kNacelle = 0;
constexpr int32_t kNacelleWreck = 1;
constexpr int32_t kFlameFirst = 2;  // flames 2..5, longer with more thrust
constexpr int32_t kFlakDome = 0;
constexpr int32_t kRotaryFirst = 1;  // the rotary gun's barrels turn through 1..14
constexpr int32_t kRotaryFrames = 14;
constexpr int32_t kWingShut = 0;
constexpr int32_t kWingOpen = 2;
constexpr int32_t kWingWreck = 3;
constexpr int32_t kWingGunShut = 4;  // opens through 4..7, 8 firing, 9 wreck
constexpr int32_t kWingGunOpen = 7;
constexpr int32_t kWingGunFiring = 8;
constexpr int32_t kWingGunWreck = 9;
constexpr int32_t kHatchShut = 0;  // opens through 0..3, 4 launching, 5 wreck
constexpr int32_t kHatchOpen = 3;
constexpr int32_t kHatchLaunching = 4;
constexpr int32_t kHatchWreck = 5;
constexpr int32_t kCannonIdle = 0;      // 1..3 recoil
constexpr int32_t kEmitterDormant = 4;  // charges through 4..9
constexpr int32_t kEmitterCharged = 9;
constexpr int32_t kReactorFirst = 10;  // pulses through 10..13

// The stage sounds of the flagship.
constexpr int kJetStartSound = 0;
constexpr int kJetLoopSlot = 37;
constexpr int kTransformSound = 2;

// The hull a part belongs to, or nullptr once it is gone.
Enemy* flagshipOf(const EnemyPart& part);
// Its attack phase as the parts see it; kGunline without a hull.
int32_t flagshipPhase(const EnemyPart& part);
// True while the hull holds its station, alive, past the pause of a phase change.
bool flagshipFiring(const EnemyPart& part);

// The parts' common ends: a part that dies with the hull shows its wreck picture (or nothing)
// and stays on it until the hull is gone.
void keepWreckOnHull(EnemyPart& part, int32_t wreckImage);
