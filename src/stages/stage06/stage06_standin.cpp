// Stand-ins for stage 6's own kinds until they are built: each does nothing, so such a record
// stays in its first state, unseen and harmless, until the margin test removes it. Replace
// them file by file; the matrix already names these handlers.
#include "stages/stage06/stage06.h"

void stage6Boss(Enemy&) {}
void stage6Generator(Enemy&) {}
void stage6ReserveGenerator(Enemy&) {}
void stage6Enemy29(Enemy&) {}
void stage6Enemy30(Enemy&) {}
void stage6Enemy31(Enemy&) {}
void stage6Enemy32(Enemy&) {}
void stage6Enemy33(Enemy&) {}
void stage6CloudLayer(Enemy&) {}
void stage6BossPart24(EnemyPart&) {}
void stage6BossPart25(EnemyPart&) {}
void stage6BossPart26(EnemyPart&) {}
void stage6BossPart27(EnemyPart&) {}
void stage6BossPart28(EnemyPart&) {}
void stage6Enemy28Part(EnemyPart&) {}
void stage6Part31(EnemyPart&) {}
void stage6Lift(EnemyPart&) {}
void stage6Part33(EnemyPart&) {}
void stage6CloudPart(EnemyPart&) {}
void stage6Shot(EnemyBullet&) {}
