// The handlers of stage 8's own kinds, which the stage handler matrix names.
#pragma once

struct Enemy;
struct EnemyPart;

// Enemy kinds.
void stage8Boss(Enemy& enemy);              // 24
void stage8Rock(Enemy& enemy);              // 25
void stage8Generator(Enemy& enemy);         // 26
void stage8ReserveGenerator(Enemy& enemy);  // 27
void stage8Enemy28(Enemy& enemy);           // 28
void stage8Enemy29(Enemy& enemy);           // 29
void stage8Enemy33(Enemy& enemy);           // 33

// Part kinds.
void stage8BossPart24(EnemyPart& part);  // 24
void stage8BossPart25(EnemyPart& part);  // 25
void stage8BossPart26(EnemyPart& part);  // 26
void stage8BossCore(EnemyPart& part);    // 27
void stage8BossTrack(EnemyPart& part);   // 28
void stage8Enemy29Gun(EnemyPart& part);  // 29
void stage8Part34(EnemyPart& part);      // 34
