// The handlers of stage 3's own kinds, which the stage handler matrix names: the air base's
// small craft (also flown in stages 6 and 9) and the gunboat (also in stage 6), the ion
// crawler, the hangar bays with their sliding covers, the generators, the runway boss and the
// stage's ion shot.
#pragma once

struct Enemy;
struct EnemyPart;
struct EnemyBullet;

// Enemy kinds.
void stage3Boss(Enemy& enemy);              // 24
void stage3SmallCraft(Enemy& enemy);        // 25
void stage3Generator(Enemy& enemy);         // 26
void stage3ReserveGenerator(Enemy& enemy);  // 27
void stage3Gunboat(Enemy& enemy);           // 28
void stage3Crawler(Enemy& enemy);           // 29
void stage3HangarCover(Enemy& enemy);       // 30
void stage3HangarBay(Enemy& enemy);         // 31

// Part kinds.
void stage3BossTurret(EnemyPart& part);     // 24
void stage3BossHatch(EnemyPart& part);      // 25
void stage3BossArmour(EnemyPart& part);     // 26
void stage3BossCore(EnemyPart& part);       // 27
void stage3BossTrack(EnemyPart& part);      // 28
void stage3SmallCraftGun(EnemyPart& part);  // 29
void stage3GunboatTurret(EnemyPart& part);  // 30
void stage3CrawlerTurret(EnemyPart& part);  // 31

// Bullet kinds.
void stage3IonShot(EnemyBullet& bullet);  // 16
