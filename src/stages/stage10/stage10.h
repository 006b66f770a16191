// The handlers of stage 10's own kinds, which the stage handler matrix names.
#pragma once

// Declared only: each handler takes its record by reference, so the full types are not needed
// here.
struct Enemy;
struct EnemyPart;
struct EnemyBullet;

// Enemy kinds.
void stage10BossBase(Enemy& enemy);   // 24
// Each handler runs one frame of its record, and the matrix calls it only while the current stage
// is 10; these enemy handlers fill stage 10's rows 24 to 31, from stage10BossBase at 24 to
// stage10Enemy31 at 31.
void stage10Enemy25(Enemy& enemy);    // 25
void stage10BossCore(Enemy& enemy);   // 26
void stage10Generator(Enemy& enemy);  // 27
void stage10Enemy28(Enemy& enemy);    // 28
void stage10Enemy29(Enemy& enemy);    // 29
void stage10LastForm(Enemy& enemy);   // 30
void stage10Enemy31(Enemy& enemy);    // 31

// Part kinds.
void stage10BasePart24(EnemyPart& part);    // 24
// These part handlers fill stage 10's part rows 24 to 32; rows 33 and 34 of that column are empty.
void stage10BasePart25(EnemyPart& part);    // 25
void stage10BasePart26(EnemyPart& part);    // 26
void stage10CorePart(EnemyPart& part);      // 27
void stage10EasyAttack(EnemyPart& part);    // 28
void stage10NormalAttack(EnemyPart& part);  // 29
void stage10HardAttack(EnemyPart& part);    // 30
void stage10InsaneAttack(EnemyPart& part);  // 31
void stage10AttackPart(EnemyPart& part);    // 32

// Bullet kinds.
void stage10Bullet16(EnemyBullet& bullet);  // 16
// Stage 10 is the only stage with a handler in every bullet row from 16 to 24.
void stage10Bullet17(EnemyBullet& bullet);  // 17
void stage10Bullet18(EnemyBullet& bullet);  // 18
void stage10Bullet19(EnemyBullet& bullet);  // 19
void stage10Bullet20(EnemyBullet& bullet);  // 20
void stage10Bullet21(EnemyBullet& bullet);  // 21
void stage10Bullet22(EnemyBullet& bullet);  // 22
void stage10Bullet23(EnemyBullet& bullet);  // 23
void stage10Bullet24(EnemyBullet& bullet);  // 24
