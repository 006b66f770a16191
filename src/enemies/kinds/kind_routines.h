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
void updateHunter(Enemy& enemy);             // kind 12
void updateChasingFighter(Enemy& enemy);     // kind 13 of the late stages
void updateRetreatingFighter(Enemy& enemy);  // kinds 14 and 15
void updateFallingWreck(Enemy& enemy);       // kind 22
void updateMusicCue(Enemy& enemy);           // kind 23

// Parts.
void updateCarrierFitting(EnemyPart& part);  // kind 1: overlay (image 1) or small burst turret
void updateExhaustFlame(EnemyPart& part);    // kind 22

// Shared kinds that are not built yet: they stay in their first state, unseen and harmless.
void commonEnemyKindStandIn(Enemy& enemy);
void commonPartKindStandIn(EnemyPart& part);
