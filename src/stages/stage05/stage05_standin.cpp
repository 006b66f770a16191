// Stand-ins for stage 5's own kinds until they are built: each does nothing, so such a record
// stays in its first state, unseen and harmless, until the margin test removes it. Replace
// them file by file; the matrix already names these handlers.
#include "stages/stage05/stage05.h"

void stage5Boss(Enemy&) {}
void stage5Enemy25(Enemy&) {}
void stage5ReserveGenerator(Enemy&) {}
void stage5TrainHead(Enemy&) {}
void stage5TrainCar(Enemy&) {}
void stage5BossCore(EnemyPart&) {}
void stage5BossPart25(EnemyPart&) {}
void stage5BossPart26(EnemyPart&) {}
void stage5Enemy25Part(EnemyPart&) {}
void stage5TrainPart(EnemyPart&) {}
void stage5Shot(EnemyBullet&) {}
