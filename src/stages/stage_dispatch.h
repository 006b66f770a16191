// The stage kinds (enemy and part kinds 24..34): each stage gives the same kind number its own
// routine, looked up by the current stage number.
#pragma once

struct Enemy;
struct EnemyPart;

void updateStageEnemy(Enemy& enemy);
void updateStagePart(EnemyPart& part);
