// Stand-ins for stage 8's own kinds until they are built: each does nothing, so such a record
// stays in its first state, unseen and harmless, until the margin test removes it. Replace
// them file by file; the matrix already names these handlers.
#include "stages/stage08/stage08.h"

void stage8Boss(Enemy&) {}
void stage8Rock(Enemy&) {}
void stage8Generator(Enemy&) {}
void stage8ReserveGenerator(Enemy&) {}
void stage8Enemy28(Enemy&) {}
void stage8Enemy29(Enemy&) {}
void stage8Enemy33(Enemy&) {}
void stage8BossPart24(EnemyPart&) {}
void stage8BossPart25(EnemyPart&) {}
void stage8BossPart26(EnemyPart&) {}
void stage8BossCore(EnemyPart&) {}
void stage8BossTrack(EnemyPart&) {}
void stage8Enemy29Gun(EnemyPart&) {}
void stage8Part34(EnemyPart&) {}
