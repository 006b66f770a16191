// The shared kinds' behaviour routines, one per kind, grouped in files by family.
#pragma once

struct Enemy;
struct EnemyPart;

// Enemies.
void updateDivingFighter(Enemy& enemy);      // kinds 0 and 8
void updateGroundVehicle(Enemy& enemy);      // kind 1, and kind 13 of the early stages
void updateMedalBox(Enemy& enemy);           // kind 2
void updateItemCarrier(Enemy& enemy);        // kind 3
void updateGunEmplacement(Enemy& enemy);     // kind 4
void updateGunship(Enemy& enemy);            // kind 5
void updateLateGunship(Enemy& enemy);        // kind 5 of the late stages
void updateStarGunTank(Enemy& enemy);        // kind 6
void updateHeavyTank(Enemy& enemy);          // kind 7
void updateLateHeavyTank(Enemy& enemy);      // kind 7 of the late stages
void updateSwooper(Enemy& enemy);            // kind 9
void updateFourLeggedWalker(Enemy& enemy);   // kind 10
void updateSixLeggedWalker(Enemy& enemy);    // kind 11
void updateHunter(Enemy& enemy);             // kind 12
void updateChasingFighter(Enemy& enemy);     // kind 13 of the late stages
void updateRetreatingFighter(Enemy& enemy);  // kinds 14 and 15
void updateFallingWreck(Enemy& enemy);       // kind 22
void updateMusicCue(Enemy& enemy);           // kind 23

// Parts.
void updateVehicleTurret(EnemyPart& part);       // kinds 0, 18 (aimed guns, mortar) and 8
void updateCarrierFitting(EnemyPart& part);      // kind 1: overlay (image 1) or small burst turret
void updateEmplacementGun(EnemyPart& part);      // kinds 2, 17: aimed guns, rail gun, aiming line
void updateGunshipPod(EnemyPart& part);          // kind 3
void updateLateGunshipFitting(EnemyPart& part);  // kind 3, late set: pods and hull guns
void updateTankHatch(EnemyPart& part);           // kind 4: hatch (images 0..3), star gun (4)
void updateHeavyTankGun(EnemyPart& part);        // kind 5: main hatch (0..3), side guns (4)
void updateLateHeavyTankGun(EnemyPart& part);    // kind 5, late set: side guns, centre turret
void updateFourLeggedWalkerPart(EnemyPart& part);  // kind 6: legs, body and turret
void updateSixLeggedWalkerPart(EnemyPart& part);   // kind 7: legs and guns
void updateScrollingExhaust(EnemyPart& part);    // kind 20
void updateGlow(EnemyPart& part);                // kind 21
void updateExhaustFlame(EnemyPart& part);        // kind 22
void updateCaterpillarTrack(EnemyPart& part);    // kind 23
