// The handlers of stage 7's own kinds, which the stage handler matrix names: the climb into
// orbit, the earth and its clouds, the small craft and their formations, the fleet's
// battleships in three sizes with their guns, beams and wrecks, the blasts and drifting mines,
// and the flagship that docks with its boosters.
#pragma once

struct Enemy;
struct EnemyPart;

// Enemy kinds.
void stage7Boss(Enemy& enemy);              // 24
void stage7SmallCraft(Enemy& enemy);        // 25
void stage7Generator(Enemy& enemy);         // 26
void stage7ReserveGenerator(Enemy& enemy);  // 27
void stage7SmallBattleship(Enemy& enemy);   // 28
void stage7MediumBattleship(Enemy& enemy);  // 29
void stage7LargeBattleship(Enemy& enemy);   // 30
void stage7Blast(Enemy& enemy);             // 31
void stage7Mine(Enemy& enemy);              // 32
void stage7Opening(Enemy& enemy);           // 33
void stage7EarthAndClouds(Enemy& enemy);    // 34

// Part kinds.
void stage7BossPart(EnemyPart& part);          // 24
void stage7BattleshipWreck(EnemyPart& part);   // 25
void stage7BattleshipBridge(EnemyPart& part);  // 26
void stage7MissilePod(EnemyPart& part);        // 27
void stage7BattleshipTurret(EnemyPart& part);  // 28
void stage7HeavyTurret(EnemyPart& part);       // 29
void stage7CraftBooster(EnemyPart& part);      // 30
void stage7Beam(EnemyPart& part);              // 31, and 32 (the aiming line)
void stage7Booster(EnemyPart& part);           // 34
