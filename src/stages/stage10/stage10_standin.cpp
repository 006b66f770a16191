// Stand-ins for stage 10's own kinds until they are built: each does nothing, so such a record
// stays in its first state, unseen and harmless, until the margin test removes it. Replace
// them file by file; the matrix already names these handlers.
#include "stages/stage10/stage10.h"

void stage10BossBase(Enemy&) {}
void stage10Enemy25(Enemy&) {}
void stage10BossCore(Enemy&) {}
void stage10Generator(Enemy&) {}
void stage10Enemy28(Enemy&) {}
void stage10Enemy29(Enemy&) {}
void stage10LastForm(Enemy&) {}
void stage10Enemy31(Enemy&) {}
void stage10BasePart24(EnemyPart&) {}
void stage10BasePart25(EnemyPart&) {}
void stage10BasePart26(EnemyPart&) {}
void stage10CorePart(EnemyPart&) {}
void stage10EasyAttack(EnemyPart&) {}
void stage10NormalAttack(EnemyPart&) {}
void stage10HardAttack(EnemyPart&) {}
void stage10InsaneAttack(EnemyPart&) {}
void stage10AttackPart(EnemyPart&) {}
void stage10Bullet16(EnemyBullet&) {}
void stage10Bullet17(EnemyBullet&) {}
void stage10Bullet18(EnemyBullet&) {}
void stage10Bullet19(EnemyBullet&) {}
void stage10Bullet20(EnemyBullet&) {}
void stage10Bullet21(EnemyBullet&) {}
void stage10Bullet22(EnemyBullet&) {}
void stage10Bullet23(EnemyBullet&) {}
void stage10Bullet24(EnemyBullet&) {}
