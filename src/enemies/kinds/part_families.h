// Guns that share a part kind with another family: the kind's routine picks them by image and
// hands the frame over once the part is set up and attached.
#pragma once

#include <cstdint>

struct EnemyPart;

// The vehicle's mortar (images 2..5, the image being its hatch from closed to open).
bool isMortarImage(int32_t image);
void runMortar(EnemyPart& part);

// The emplacement's rail gun and the aiming line that shows where it will fire; the line is a
// whole routine of its own, set-up and end included.
void runRailGun(EnemyPart& part);
void updateAimingLine(EnemyPart& part);

// The heavy tank's side guns (image 4 beside its main hatch): turning burst guns.
void runHeavyTankSideGun(EnemyPart& part);
