// The handlers of stage 6's own kinds, which the stage handler matrix names: the sky fortress
// with its flak batteries, lifts and launch hatches, the hovercraft, the clouds and the ambushes
// hidden in them, and the flagship that guards the landing platforms.
#pragma once

struct Enemy;
struct EnemyPart;
struct EnemyBullet;

// Enemy kinds.
void stage6Boss(Enemy& enemy);              // 24 the flagship
void stage6Generator(Enemy& enemy);         // 26
void stage6ReserveGenerator(Enemy& enemy);  // 27
void stage6FlakBattery(Enemy& enemy);       // 29
void stage6Lift(Enemy& enemy);              // 30 a gun deck rising on its lift
void stage6LaunchHatch(Enemy& enemy);       // 31 a deck hatch that launches hovercraft
// Stage 8 places it too. Variants (its map image): 0 flies in from ahead, hovers and strafes;
// 1 rises out of a launch hatch first; 2 crosses the field from the side it starts on.
void stage6Hovercraft(Enemy& enemy);   // 32
void stage6CloudAmbush(Enemy& enemy);  // 33 a cloud with mines hidden in it
void stage6CloudBank(Enemy& enemy);    // 34 drifting clouds under or over the city

// Part kinds.
void stage6BossEngine(EnemyPart& part);  // 24 engine nacelles and their flames
void stage6BossTurret(EnemyPart& part);  // 25 the flak dome and the rotary guns
void stage6BossWing(EnemyPart& part);    // 26 the wings and the guns in them
void stage6BossHatch(EnemyPart& part);   // 27 the missile hatches
void stage6BossCannon(EnemyPart& part);  // 28 twin cannons, beam emitters and the reactor
// The parts stage 3's enemy 28, which this stage borrows, fits to itself.
void stage6Enemy28Part(EnemyPart& part);  // 30
void stage6FlakGun(EnemyPart& part);      // 31
void stage6LiftPart(EnemyPart& part);     // 32 shaft, platform and doors
// Stage 8 runs it too, for the pods of the hovercraft: variant 0 is a pod, 1 its firing frame.
void stage6Pod(EnemyPart& part);        // 33
void stage6CloudPart(EnemyPart& part);  // 34

// Bullet kinds.
void stage6FlakShell(EnemyBullet& bullet);  // 16
