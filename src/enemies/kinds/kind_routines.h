// The shared kinds' behaviour routines, one per kind, grouped in files by family.
#pragma once

struct Enemy;
struct EnemyPart;

// Enemies.
void updateDivingFighter(Enemy& enemy);     // kind 0
void updateMedalBox(Enemy& enemy);          // kind 2
void updateItemCarrier(Enemy& enemy);       // kind 3
void updateFourLeggedWalker(Enemy& enemy);  // kind 10
void updateSixLeggedWalker(Enemy& enemy);   // kind 11
void updateFallingWreck(Enemy& enemy);      // kind 22
void updateMusicCue(Enemy& enemy);          // kind 23

// Parts.
void updateCarrierFitting(EnemyPart& part);  // kind 1: overlay (image 1) or small burst turret
void updateFourLeggedWalkerPart(EnemyPart& part);  // kind 6: legs, body and turret
void updateSixLeggedWalkerPart(EnemyPart& part);   // kind 7: legs and guns
void updateExhaustFlame(EnemyPart& part);    // kind 22

// Shared kinds that are not built yet: they stay in their first state, unseen and harmless.
void commonEnemyKindStandIn(Enemy& enemy);
void commonPartKindStandIn(EnemyPart& part);
