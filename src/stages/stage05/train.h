// The armoured trains of the rail yard: an engine (enemy kind 28) placed in the map pulls a
// string of cars (enemy kind 29) it couples on behind itself. The map's image index picks the
// run: which way it goes, how fast, whether it first stands in the yard, and its cars.
#pragma once

#include <cstdint>

// Columns of the train sheet: what each car is, and the burnt-out car every one becomes.
enum TrainCarType : int16_t {
    kEngineCar = 0,
    kGunCar = 1,      // two turrets
    kMissileCar = 2,  // two hatches that launch homing missiles
    kCannonCar = 3,   // a heavy gun that fires rail slugs
    kBurntCar = 4,
};

constexpr int32_t kTrainGunKind = 28;
// The train guns' variants: a turret (1 once destroyed), a hatch opening through 2..5, and the
// heavy gun.
constexpr int32_t kTurret = 0;
constexpr int32_t kTurretWreck = 1;
constexpr int32_t kHatchShut = 2;
constexpr int32_t kHatchOpen = 5;
constexpr int32_t kHeavyGun = 6;
