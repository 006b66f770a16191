// The handlers of stage 4's own kinds, which the stage handler matrix names.
#pragma once

struct Enemy;
struct EnemyPart;
struct EnemyBullet;

// Enemy kinds.
void stage4FirstBoss(Enemy& enemy);         // 24
void stage4SecondBoss(Enemy& enemy);        // 25
void stage4Generator(Enemy& enemy);         // 26
void stage4ReserveGenerator(Enemy& enemy);  // 27
void stage4Enemy28(Enemy& enemy);           // 28
void stage4Enemy29(Enemy& enemy);           // 29
void stage4WideEnemy(Enemy& enemy);         // 30

// Part kinds.
void stage4Enemy28Part(EnemyPart& part);       // 24
void stage4Enemy29Part(EnemyPart& part);       // 25
void stage4FirstBossCore(EnemyPart& part);     // 26
void stage4FirstBossPart27(EnemyPart& part);   // 27
void stage4FirstBossPart28(EnemyPart& part);   // 28
void stage4SecondBossPart29(EnemyPart& part);  // 29
void stage4SecondBossPart30(EnemyPart& part);  // 30
void stage4FirstBossBoat(EnemyPart& part);     // 31

// Bullet kinds.
void stage4IonShot(EnemyBullet& bullet);  // 16
