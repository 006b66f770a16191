// Stand-ins for stage 4's own kinds until they are built: each does nothing, so such a record
// stays in its first state, unseen and harmless, until the margin test removes it. Replace
// them file by file; the matrix already names these handlers.
#include "stages/stage04/stage04.h"

void stage4FirstBoss(Enemy&) {}
void stage4SecondBoss(Enemy&) {}
void stage4Generator(Enemy&) {}
void stage4ReserveGenerator(Enemy&) {}
void stage4Enemy28(Enemy&) {}
void stage4Enemy29(Enemy&) {}
void stage4WideEnemy(Enemy&) {}
void stage4Enemy28Part(EnemyPart&) {}
void stage4Enemy29Part(EnemyPart&) {}
void stage4FirstBossCore(EnemyPart&) {}
void stage4FirstBossPart27(EnemyPart&) {}
void stage4FirstBossPart28(EnemyPart&) {}
void stage4SecondBossPart29(EnemyPart&) {}
void stage4SecondBossPart30(EnemyPart&) {}
void stage4FirstBossBoat(EnemyPart&) {}
void stage4IonShot(EnemyBullet&) {}
