// Which routine runs an enemy or a part: kinds 0..23 are shared by every stage (some with a
// second routine for the late image set), kinds 24..34 belong to the current stage, and any
// other kind does nothing.
#pragma once

struct Enemy;
struct EnemyPart;

void runEnemyKind(Enemy& enemy);
void runPartKind(EnemyPart& part);
