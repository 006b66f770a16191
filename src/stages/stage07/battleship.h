// The fleet's battleships and the parts they are built from. A battleship lies with its keel
// along its course and its bow at its image's +y, sails slowly with the fleet, and breaks in
// two when its hull gives out; its guns have hit points of their own.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;

// Variants of the turret kinds: the ships' own (part 28) and the flagship's heavy ones (29).
constexpr int32_t kTwinGun = 0;      // kind 28, images 0..4
constexpr int32_t kFlak = 5;         // kind 28, images 5..9
constexpr int32_t kHeavyCannon = 0;  // kind 29, images 0..4
constexpr int32_t kBeamTurret = 5;   // kind 29, images 5..9: carries a beam and its aiming line
constexpr int32_t kHeavyFlak = 10;   // kind 29, images 10..14
constexpr int32_t kWreckedGun = 15;  // both kinds

// A beam carrier publishes its beam's phase in its workInt4; the beam parts read it.
enum BeamPhase : int32_t { kBeamIdle = 0, kBeamAiming = 1, kBeamFiring = 2 };

// A beam carrier's cycle: it tracks the ship while idle; once it may start, the aiming line
// shows with the aim locked, then the beam burns while the carrier sweeps after the ship.
// Counts its frames in workInt2.
struct BeamTiming {
    double trackTurn;
    double sweepTurn;
    int32_t aimingFrames;
    int32_t beamFrames;
};
void runBeamCarrier(EnemyPart& carrier, const BeamTiming& timing, bool mayStart);

// The turn of a part's image from its owner's heading: the hull's image lies across it.
int16_t hullAngleOf(double direction);
