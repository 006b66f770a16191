// Stand-ins for stage 7's own kinds until they are built: each does nothing, so such a record
// stays in its first state, unseen and harmless, until the margin test removes it. Replace
// them file by file; the matrix already names these handlers.
#include "stages/stage07/stage07.h"

void stage7Boss(Enemy&) {}
void stage7SmallCraft(Enemy&) {}
void stage7Generator(Enemy&) {}
void stage7ReserveGenerator(Enemy&) {}
void stage7SmallBattleship(Enemy&) {}
void stage7MediumBattleship(Enemy&) {}
void stage7LargeBattleship(Enemy&) {}
void stage7Enemy31(Enemy&) {}
void stage7Enemy32(Enemy&) {}
void stage7Opening(Enemy&) {}
void stage7EarthAndClouds(Enemy&) {}
void stage7BossPart(EnemyPart&) {}
void stage7BattleshipWreck(EnemyPart&) {}
void stage7BattleshipBridge(EnemyPart&) {}
void stage7BattleshipGun(EnemyPart&) {}
void stage7BattleshipTurret(EnemyPart&) {}
void stage7HeavyTurret(EnemyPart&) {}
void stage7CraftBooster(EnemyPart&) {}
void stage7Beam(EnemyPart&) {}
void stage7Booster(EnemyPart&) {}
