// Stand-ins for stage 3's own kinds until they are built: each does nothing, so such a record
// stays in its first state, unseen and harmless, until the margin test removes it. Replace
// them file by file; the matrix already names these handlers.
#include "stages/stage03/stage03.h"

void stage3Boss(Enemy&) {}
void stage3SmallCraft(Enemy&) {}
void stage3Generator(Enemy&) {}
void stage3ReserveGenerator(Enemy&) {}
void stage3Enemy28(Enemy&) {}
void stage3Enemy29(Enemy&) {}
void stage3Cover(Enemy&) {}
void stage3Underside(Enemy&) {}
void stage3BossPart24(EnemyPart&) {}
void stage3BossPart25(EnemyPart&) {}
void stage3BossPart26(EnemyPart&) {}
void stage3BossPart27(EnemyPart&) {}
void stage3BossTrack(EnemyPart&) {}
void stage3SmallCraftGun(EnemyPart&) {}
void stage3Enemy28Part(EnemyPart&) {}
void stage3Enemy29Part(EnemyPart&) {}
void stage3IonShot(EnemyBullet&) {}
