// The bullet kinds a stage defines for itself (16..24), resolved by the current stage.
#pragma once

struct EnemyBullet;

// The current stage's routine for the bullet's kind, or nothing when the stage has none.
void updateStageBullet(EnemyBullet& bullet);
