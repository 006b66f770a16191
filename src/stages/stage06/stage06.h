// The handlers of stage 6's own kinds, which the stage handler matrix names.
#pragma once

struct Enemy;
struct EnemyPart;
struct EnemyBullet;

// Enemy kinds.
void stage6Boss(Enemy& enemy);              // 24
void stage6Generator(Enemy& enemy);         // 26
void stage6ReserveGenerator(Enemy& enemy);  // 27
void stage6Enemy29(Enemy& enemy);           // 29
void stage6Enemy30(Enemy& enemy);           // 30
void stage6Enemy31(Enemy& enemy);           // 31
void stage6Enemy32(Enemy& enemy);           // 32
void stage6Enemy33(Enemy& enemy);           // 33
void stage6CloudLayer(Enemy& enemy);        // 34

// Part kinds.
void stage6BossPart24(EnemyPart& part);   // 24
void stage6BossPart25(EnemyPart& part);   // 25
void stage6BossPart26(EnemyPart& part);   // 26
void stage6BossPart27(EnemyPart& part);   // 27
void stage6BossPart28(EnemyPart& part);   // 28
void stage6Enemy28Part(EnemyPart& part);  // 30
void stage6Part31(EnemyPart& part);       // 31
void stage6Lift(EnemyPart& part);         // 32
void stage6Part33(EnemyPart& part);       // 33
void stage6CloudPart(EnemyPart& part);    // 34

// Bullet kinds.
void stage6Shot(EnemyBullet& bullet);  // 16
