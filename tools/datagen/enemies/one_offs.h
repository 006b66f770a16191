// One-off machines built from the families: missiles, drones, crates, emplacements, walker
// bodies, the launch carrier, the fortress and the boss assemblies.
#pragma once

#include "enemies/look.h"

namespace enemies {

// A missile nose toward +x (stored orientation) with a flickering motor flame.
void paintMissile(Cell& cell, Color body, Color band);
// A round spinning drone seen from above.
void paintSaucer(Cell& cell, int look);
// A medal crate.
void paintCrate(Cell& cell, int look);
// A gun pit: an octagonal concrete pad with a sandbag ring (the gun is a separate part).
void paintEmplacement(Cell& cell, int look);
// A walker's body with `hips` leg joints around it.
void paintWalkerBody(Cell& cell, int look, int hips);
// A barrel assembly in stored orientation: breech at the left third, muzzle at the right.
void paintBarrel(Cell& cell, int look, int barrels);
// A long armoured arm or wing plate across the upright cell, mirrored in odd frames.
void paintArm(Cell& cell, int look);
// A weapon pod (upright, muzzles forward), mirrored in odd frames.
void paintPod(Cell& cell, int look);
// A radial star gun.
void paintStarGun(Cell& cell, int look);
// A fan in a round housing; its blades turn over the frames.
void paintRotor(Cell& cell, int look);
// A glowing core in an armoured socket.
void paintCore(Cell& cell, int look);
// The carrier deck the player is launched from.
void paintCarrierDeck(Cell& cell, int look);
// A square fortress; frame 1 is its ruin.
void paintFortress(Cell& cell, int look);
// A heavy tracked boss chassis.
void paintHeavyChassis(Cell& cell, int look);
// An octagonal armoured turret base (its guns are separate parts).
void paintTurretBase(Cell& cell, int look);
// The armoured front of a tracked boss.
void paintProw(Cell& cell, int look);
// A six-legged walking boss's hull.
void paintWalkerBoss(Cell& cell, int look);
// The cells of a walking boss's leg: hip, shin, knee, foot.
void paintBossLeg(Cell& cell, int look);
// A row of guns (one to three barrels by frame) whose cell `wreckFrame` is destroyed.
void paintTurretSet(Cell& cell, int look, int wreckFrame);
// A large flying boss hull.
void paintFlyingBoss(Cell& cell, int look);
// The stage 1 mid-boss wing (whole, upright 704 x 256); `part` 1 and 2 crop its two halves.
void paintMidBoss(Cell& cell, int part);
// A long car of an armoured train.
void paintTrainCar(Cell& cell, int look);
// A platform lift.
void paintLift(Cell& cell, int look);

}  // namespace enemies
