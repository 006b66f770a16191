// The handlers of stage 4's own kinds, which the stage handler matrix names: the coast and the
// open sea, with patrol boats, submarines, a battle cruiser, the floating fortress that holds
// the sea fort's basin and the hydrofoil gunship that rises behind it.
#pragma once

struct Enemy;
struct EnemyPart;
struct EnemyBullet;

// Enemy kinds.
void stage4FloatingFortress(Enemy& enemy);  // 24, the first boss
void stage4Hydrofoil(Enemy& enemy);         // 25, the second boss
void stage4Generator(Enemy& enemy);         // 26, also stage 5's
void stage4ReserveGenerator(Enemy& enemy);  // 27
void stage4PatrolBoat(Enemy& enemy);        // 28
void stage4Submarine(Enemy& enemy);         // 29
void stage4Cruiser(Enemy& enemy);           // 30, 480 pixels long

// Part kinds.
void stage4PatrolBoatPart(EnemyPart& part);  // 24
void stage4DeckGun(EnemyPart& part);         // 25, the submarine's hatch and the cruiser's guns
void stage4FortressCore(EnemyPart& part);    // 26
void stage4FortressGun(EnemyPart& part);     // 27
void stage4FortressHull(EnemyPart& part);    // 28
void stage4HydrofoilPod(EnemyPart& part);    // 29
void stage4HydrofoilPart(EnemyPart& part);   // 30
void stage4FortressLaunch(EnemyPart& part);  // 31, the attack boats it launches

// Bullet kinds.
void stage4IonShot(EnemyBullet& bullet);  // 16
