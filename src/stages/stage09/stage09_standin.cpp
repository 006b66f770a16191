// Stand-ins for stage 9's own kinds until they are built: each does nothing, so such a record
// stays in its first state, unseen and harmless, until the margin test removes it. Replace
// them file by file; the matrix already names these handlers.
#include "stages/stage09/stage09.h"

void stage9Boss(Enemy&) {}
void stage9Generator(Enemy&) {}
void stage9ReserveGenerator(Enemy&) {}
void stage9Enemy28(Enemy&) {}
void stage9Enemy29(Enemy&) {}
void stage9Enemy30(Enemy&) {}
void stage9Enemy31(Enemy&) {}
void stage9BossPart24(EnemyPart&) {}
void stage9BossPart25(EnemyPart&) {}
void stage9Part26(EnemyPart&) {}
void stage9Part27(EnemyPart&) {}
void stage9Part29(EnemyPart&) {}
void stage9Part31(EnemyPart&) {}
void stage9Shot(EnemyBullet&) {}
void stage9LargeShot(EnemyBullet&) {}
