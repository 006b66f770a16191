// The handlers of stage 3's own kinds, which the stage handler matrix names.
#pragma once

struct Enemy;
struct EnemyPart;
struct EnemyBullet;

// Enemy kinds.
void stage3Boss(Enemy& enemy);              // 24
void stage3SmallCraft(Enemy& enemy);        // 25
void stage3Generator(Enemy& enemy);         // 26
void stage3ReserveGenerator(Enemy& enemy);  // 27
void stage3Enemy28(Enemy& enemy);           // 28
void stage3Enemy29(Enemy& enemy);           // 29
void stage3Cover(Enemy& enemy);             // 30
void stage3Underside(Enemy& enemy);         // 31

// Part kinds.
void stage3BossPart24(EnemyPart& part);     // 24
void stage3BossPart25(EnemyPart& part);     // 25
void stage3BossPart26(EnemyPart& part);     // 26
void stage3BossPart27(EnemyPart& part);     // 27
void stage3BossTrack(EnemyPart& part);      // 28
void stage3SmallCraftGun(EnemyPart& part);  // 29
void stage3Enemy28Part(EnemyPart& part);    // 30
void stage3Enemy29Part(EnemyPart& part);    // 31

// Bullet kinds.
void stage3IonShot(EnemyBullet& bullet);  // 16
