// The handlers of stage 2's own kinds, which the stage handler matrix names.
#pragma once

struct Enemy;
struct EnemyPart;

// Enemy kinds.
void stage2Boss(Enemy& enemy);              // 24
void stage2Gunship(Enemy& enemy);           // 25
void stage2Generator(Enemy& enemy);         // 26
void stage2ReserveGenerator(Enemy& enemy);  // 27
void stage2Footprint(Enemy& enemy);         // 28

// Part kinds.
void stage2BossLeg(EnemyPart& part);         // 24
void stage2BossPod(EnemyPart& part);         // 25
void stage2BossTwinGun(EnemyPart& part);     // 26
void stage2BossCoveredGun(EnemyPart& part);  // 27
void stage2BossCore(EnemyPart& part);        // 28
void stage2GunshipGun(EnemyPart& part);      // 29
