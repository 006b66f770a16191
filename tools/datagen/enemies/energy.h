// Light: enemy bullets, beams and their muzzle and hit flashes, trails, exhaust flames,
// warning glows and blasts. All painted in stored orientation (+x is the direction of flight).
#pragma once

#include "enemies/look.h"

namespace enemies {

// The colours of one bullet kind: a white-hot core fading through `hot` into `halo`.
struct BulletPlan {
    Color hot;
    Color halo;
    float stretch = 1.0f;  // > 1: elongated along the flight direction
    bool ringed = false;   // a bright rim (heavy shots)
};

// A bullet sheet of 12 cells: muzzle flash 0..3, flight 4..7 (pulsing), end 8..11 (burst);
// sheets of 4 cells are flight frames only.
void paintBullet(Cell& cell, const BulletPlan& spec);

// An exhaust flame from the cell centre toward +x whose length grows with the frame.
void paintFlame(Cell& cell, Color hot, Color halo, float minLength = 0.12f);
// A trail fading from the right end (the bullet) toward the left.
void paintStreak(Cell& cell, Color hot, Color halo, bool electric);
// A puffy smoke trail.
void paintSmokeTrail(Cell& cell);
// A beam running along x across the whole cell, bright along its middle line.
void paintBeamBand(Cell& cell, Color hot, Color halo);
// A glowing blob for beam segments and muzzle flashes (`spikes` rays).
void paintFlare(Cell& cell, Color hot, Color halo, int spikes);
// An aiming line across the cell: dashes when `locked` is false.
void paintAimLine(Cell& cell, Color color, bool locked);
// An explosion growing and fading over the frames.
void paintBlast(Cell& cell, Color hot, Color smoke);
// A soft, pulsing round glow (warnings, cores).
void paintGlowOrb(Cell& cell, Color hot, Color halo);

}  // namespace enemies
