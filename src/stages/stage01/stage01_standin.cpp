// Stand-ins for the stage's boss until it is built.
#include "stages/stage01/stage01.h"

void stage1Boss(Enemy&) {}
void stage1BossTurret(EnemyPart&) {}
void stage1BossArm(EnemyPart&) {}
void stage1BossBody(EnemyPart&) {}
void stage1BossOverlay(EnemyPart&) {}
void stage1BossTrack(EnemyPart&) {}
