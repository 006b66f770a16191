// The handlers of stage 5's own kinds, which the stage handler matrix names: the armoured
// trains of the rail yard and their guns, the hover sentries, the reserve generator, the rail
// fortress that ends the stage and the heavy rail slug they all fire.
#pragma once

struct Enemy;
struct EnemyPart;
struct EnemyBullet;

// Enemy kinds.
void stage5Boss(Enemy& enemy);              // 24 the rail fortress
void stage5Sentry(Enemy& enemy);            // 25 hover sentry
void stage5ReserveGenerator(Enemy& enemy);  // 27
void stage5Locomotive(Enemy& enemy);        // 28 the engine that pulls a train
void stage5TrainCar(Enemy& enemy);          // 29 the cars behind it

// Part kinds.
void stage5BossCore(EnemyPart& part);     // 24 reactor core and main cannon
void stage5BossTurret(EnemyPart& part);   // 25 deck turrets and missile hatches
void stage5BossBattery(EnemyPart& part);  // 26 flank launchers and spray guns
void stage5SentryGun(EnemyPart& part);    // 27
void stage5TrainGun(EnemyPart& part);     // 28 the cars' turrets, hatches and heavy guns

// Bullet kinds.
void stage5RailSlug(EnemyBullet& bullet);  // 16
