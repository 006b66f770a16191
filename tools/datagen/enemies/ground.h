// Ground machines and fittings, nose up as the player sees them: tracked and wheeled hulls,
// turrets, armoured plating, hatches, caterpillar treads and walker limbs.
#pragma once

#include "enemies/look.h"

namespace enemies {

struct VehiclePlan {
    float body = 0.62f;    // hull width (fraction of the cell width)
    float length = 0.82f;  // hull length
    bool skirts = true;    // tread skirts along both sides
    bool wheels = true;    // without skirts: wheels along both sides (none: separate treads)
    bool turretRing = true;
    int look = kLookShared1;
};
void paintVehicle(Cell& cell, const VehiclePlan& spec);

struct TurretPlan {
    float base = 0.34f;  // base radius (fraction of the smaller cell side)
    int barrels = 1;
    float barrelLength = 0.48f;  // from the centre toward the top edge
    float barrelWidth = 0.07f;
    bool square = false;  // a boxy mount instead of a round one
    float recoil = 0;     // 0..1: barrels drawn back
    int look = kLookShared1;
};
void paintTurret(Cell& cell, const TurretPlan& spec);

// Armoured plating filling `area` with bevel, panel grid, vents and bolts.
struct PlatePlan {
    int panelsX = 3, panelsY = 3;
    float corner = 6;  // corner radius in cell pixels
    bool hazard = false;
    bool vents = true;
    int look = kLookShared1;
};
void paintPlating(Cell& cell, Rect area, const PlatePlan& spec);

// A square armoured hatch opening with the cell's frame (0 closed .. last open); `ruined`
// frames past `openFrames` show it destroyed.
void paintHatch(Cell& cell, int look, int openFrames);

// A caterpillar tread in stored orientation (running along x); the frame moves the links.
void paintTread(Cell& cell, int look);

// A walker limb segment lying along the cell's longer side, with joints at both ends.
void paintLimb(Cell& cell, int look);

}  // namespace enemies
