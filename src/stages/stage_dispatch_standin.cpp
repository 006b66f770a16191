// Stand-in until the stages provide their own kinds: a stage kind does nothing, so it stays in
// its first state, unseen and harmless, until it leaves the field.
#include "stages/stage_dispatch.h"

void updateStageEnemy(Enemy&) {}
void updateStagePart(EnemyPart&) {}
