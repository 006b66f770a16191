// The shared kinds' behaviour routines, one per kind, grouped in files by family.
#pragma once

struct Enemy;
struct EnemyPart;

// Enemies.
void updateDivingFighter(Enemy& enemy);     // kind 0
void updateMedalBox(Enemy& enemy);          // kind 2
void updateItemCarrier(Enemy& enemy);       // kind 3
void updateFallingWreck(Enemy& enemy);      // kind 22
void updateMusicCue(Enemy& enemy);          // kind 23

// Parts.
void updateVehicleTurret(EnemyPart& part);       // kinds 0, 18 (aimed guns, mortar) and 8
void updateCarrierFitting(EnemyPart& part);      // kind 1: overlay (image 1) or small burst turret
void updateEmplacementGun(EnemyPart& part);      // kinds 2, 17: aimed guns, rail gun, aiming line
void updateGunshipPod(EnemyPart& part);          // kind 3
void updateLateGunshipFitting(EnemyPart& part);  // kind 3, late set: pods and hull guns
void updateTankHatch(EnemyPart& part);           // kind 4: hatch (images 0..3), star gun (4)
void updateHeavyTankGun(EnemyPart& part);        // kind 5: main hatch (0..3), side guns (4)
void updateLateHeavyTankGun(EnemyPart& part);    // kind 5, late set: side guns, centre turret
void updateScrollingExhaust(EnemyPart& part);    // kind 20
void updateGlow(EnemyPart& part);                // kind 21
void updateExhaustFlame(EnemyPart& part);        // kind 22
void updateCaterpillarTrack(EnemyPart& part);    // kind 23

// Shared kinds that are not built yet: they stay in their first state, unseen and harmless.
void commonEnemyKindStandIn(Enemy& enemy);
void commonPartKindStandIn(EnemyPart& part);
