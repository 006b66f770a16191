// Stand-ins for stage 2's own kinds until they are built: each does nothing, so such a record
// stays in its first state, unseen and harmless, until the margin test removes it. Replace
// them file by file; the matrix already names these handlers.
#include "stages/stage02/stage02.h"

void stage2Boss(Enemy&) {}
void stage2Gunship(Enemy&) {}
void stage2Generator(Enemy&) {}
void stage2ReserveGenerator(Enemy&) {}
void stage2Footprint(Enemy&) {}
void stage2BossLeg(EnemyPart&) {}
void stage2BossPod(EnemyPart&) {}
void stage2BossTwinGun(EnemyPart&) {}
void stage2BossCoveredGun(EnemyPart&) {}
void stage2BossCore(EnemyPart&) {}
void stage2GunshipGun(EnemyPart&) {}
