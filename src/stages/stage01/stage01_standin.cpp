// Stand-ins for stage 1's own kinds until they are built.
#include "stages/stage01/stage01.h"

// Each of these handlers has an empty body: it ignores its argument and changes nothing, so an
// object run through one keeps its state from frame to frame.
void stage1Carrier(Enemy&) {}
void stage1Generator(Enemy&) {}
void stage1ReserveGenerator(Enemy&) {}
void stage1Fortress(Enemy&) {}
void stage1WaitingVehicle(Enemy&) {}
void stage1MidBoss(Enemy&) {}
void stage1MidBossWreck(Enemy&) {}
void stage1Vehicle(Enemy&) {}
void stage1FortressGun(EnemyPart&) {}
void stage1MidBossPart(EnemyPart&) {}
void stage1MidBossBeamGun(EnemyPart&) {}
void stage1CarrierHatch(EnemyPart&) {}
void stage1WreckHalf(EnemyPart&) {}
void stage1PlainPart(EnemyPart&) {}
void stage1Shot(EnemyBullet&) {}
