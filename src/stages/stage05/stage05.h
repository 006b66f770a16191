// The handlers of stage 5's own kinds, which the stage handler matrix names.
#pragma once

struct Enemy;
struct EnemyPart;
struct EnemyBullet;

// Enemy kinds.
void stage5Boss(Enemy& enemy);              // 24
void stage5Enemy25(Enemy& enemy);           // 25
void stage5ReserveGenerator(Enemy& enemy);  // 27
void stage5TrainHead(Enemy& enemy);         // 28
void stage5TrainCar(Enemy& enemy);          // 29

// Part kinds.
void stage5BossCore(EnemyPart& part);     // 24
void stage5BossPart25(EnemyPart& part);   // 25
void stage5BossPart26(EnemyPart& part);   // 26
void stage5Enemy25Part(EnemyPart& part);  // 27
void stage5TrainPart(EnemyPart& part);    // 28

// Bullet kinds.
void stage5Shot(EnemyBullet& bullet);  // 16
