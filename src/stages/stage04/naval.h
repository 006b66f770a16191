// What stage 4's handlers share: the kinds and sounds of the stage, how things afloat move and
// sink, and the fan of shots most of its guns fire.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;

// The stage's sounds, in the order the stage loads them.
constexpr int kJetStartSound = 0;
constexpr int kJetLoopSound = 1;    // kept looping while a jet burns
constexpr int kWaterInSound = 2;    // something breaks the surface or goes under
constexpr int kWaterLoopSound = 3;  // kept looping while water streams off a rising hull
constexpr int kTransSound = 4;      // armour sliding, a machine changing its shape


// Stage kinds: the parts each enemy is built from, and the stage's bullet.
constexpr int32_t kPatrolBoatPartKind = 24;
constexpr int32_t kDeckGunKind = 25;
constexpr int32_t kFortressCoreKind = 26;
constexpr int32_t kFortressGunKind = 27;
constexpr int32_t kFortressHullKind = 28;
constexpr int32_t kHydrofoilPodKind = 29;
constexpr int32_t kHydrofoilPartKind = 30;
constexpr int32_t kFortressLaunchKind = 31;
constexpr int32_t kGlowKind = 21;  // the shared glow a stage routine fades in and out
constexpr int32_t kIonShotKind = 16;

// Common bullet kinds the stage fires.
constexpr int32_t kNeedleShot = 13;  // elongated, shows its heading
constexpr int32_t kSmallShot = 4;
constexpr int32_t kMediumShot = 5;
constexpr int32_t kPelletShot = 12;

constexpr int16_t kShotMargin = 64;
constexpr int16_t kMuzzleInset = 8;
constexpr int16_t kGroundEffects = 0;  // effect layer of things on the water
constexpr int16_t kAirEffects = 2;

// A floating thing: its own way through the water (heading and speed) plus the drift of the
// map under it.
void sail(Enemy& enemy);
// A sinking wreck: it drifts with the map and fades out under the surface; true once it is gone
// (the record is freed then).
bool sinkAway(Enemy& enemy, int16_t fadeStep);

// A fan of `count` shots spread `spread` angle units apart, centred on `angle`; the muzzle must
// be clear. Returns how many left the muzzle.
int fireFanUnlessBlocked(int32_t kind, double x, double y, double speed, double angle, int count, double spread);
// A fan's width: `base` shots, two more at half the highest rank and two more at the highest.
int fanWidth(int base, int32_t rank);
// A boss part's view of its hull: the battle phase the hull keeps in its workInt1 (`absent`
// once the hull is gone), and whether the part's guns may fire: the hull active, its time not
// yet up and its phase within first..last.
int32_t hullPhase(const EnemyPart& part, int32_t absent);
bool hullGunsFree(const EnemyPart& part, int32_t firstPhase, int32_t lastPhase);
// The bearing from a point to the ship.
double aimAtShip(double x, double y);
// A part's muzzle: `reach` ahead of it along its drawAngle.
void muzzleOf(const EnemyPart& part, double reach, double& x, double& y);

// The submarine's deck hatch: variants 0..5 of the deck-gun part kind, which the cruiser's guns
// share.
void runSubmarineHatch(EnemyPart& part);
