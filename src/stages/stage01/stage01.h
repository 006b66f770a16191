// The handlers of stage 1's own kinds, which the stage handler matrix names: the carrier the
// player launches from, the generators, the fortress, the ground vehicles, the mid-boss and its
// wreck, the tracked boss and the stage's fast shot.
#pragma once

struct Enemy;
struct EnemyPart;
struct EnemyBullet;

// Enemy kinds.
void stage1Boss(Enemy& enemy);              // 24
void stage1Carrier(Enemy& enemy);           // 25
void stage1Generator(Enemy& enemy);         // 26
void stage1ReserveGenerator(Enemy& enemy);  // 27
void stage1Fortress(Enemy& enemy);          // 28
void stage1WaitingVehicle(Enemy& enemy);    // 29
void stage1MidBoss(Enemy& enemy);           // 30
void stage1MidBossWreck(Enemy& enemy);      // 31
void stage1Vehicle(Enemy& enemy);           // 32

// Part kinds.
void stage1BossTurret(EnemyPart& part);      // 24
void stage1BossArm(EnemyPart& part);         // 25
void stage1BossBody(EnemyPart& part);        // 26
void stage1BossOverlay(EnemyPart& part);     // 27
void stage1BossTrack(EnemyPart& part);       // 28
void stage1FortressGun(EnemyPart& part);     // 29
void stage1MidBossPart(EnemyPart& part);     // 30
void stage1MidBossBeamGun(EnemyPart& part);  // 31
void stage1CarrierHatch(EnemyPart& part);    // 32
void stage1WreckHalf(EnemyPart& part);       // 33
void stage1PlainPart(EnemyPart& part);       // 34

// Bullet kinds.
void stage1Shot(EnemyBullet& bullet);  // 16
