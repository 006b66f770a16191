// The handlers of stage 7's own kinds, which the stage handler matrix names.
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
void stage7Enemy31(Enemy& enemy);           // 31
void stage7Enemy32(Enemy& enemy);           // 32
void stage7Opening(Enemy& enemy);           // 33
void stage7EarthAndClouds(Enemy& enemy);    // 34

// Part kinds.
void stage7BossPart(EnemyPart& part);          // 24
void stage7BattleshipWreck(EnemyPart& part);   // 25
void stage7BattleshipBridge(EnemyPart& part);  // 26
void stage7BattleshipGun(EnemyPart& part);     // 27
void stage7BattleshipTurret(EnemyPart& part);  // 28
void stage7HeavyTurret(EnemyPart& part);       // 29
void stage7CraftBooster(EnemyPart& part);      // 30
void stage7Beam(EnemyPart& part);              // 31
void stage7Booster(EnemyPart& part);           // 34
