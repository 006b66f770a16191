// The handlers of stage 9's own kinds, which the stage handler matrix names.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;
struct EnemyBullet;

// Enemy kinds.
void stage9Boss(Enemy& enemy);              // 24
void stage9Generator(Enemy& enemy);         // 26
void stage9ReserveGenerator(Enemy& enemy);  // 27
void stage9Enemy28(Enemy& enemy);           // 28
void stage9Enemy29(Enemy& enemy);           // 29
void stage9Enemy30(Enemy& enemy);           // 30
void stage9Enemy31(Enemy& enemy);           // 31

// Part kinds.
void stage9BossPart24(EnemyPart& part);  // 24
void stage9BossPart25(EnemyPart& part);  // 25
void stage9Part26(EnemyPart& part);      // 26
void stage9Part27(EnemyPart& part);      // 27
void stage9Part29(EnemyPart& part);      // 29
void stage9Part31(EnemyPart& part);      // 31

// Bullet kinds.
void stage9Shot(EnemyBullet& bullet);       // 16
void stage9LargeShot(EnemyBullet& bullet);  // 17

// A part of this stage that cannot be hit and follows its owner: set up on its first frame,
// freed when destroyed, attached every frame; true while it is active, for its own work after.
bool stage9FollowOwner(EnemyPart& part, double visibleMargin);

// How one of the stage's flyers starts out: it heads toward -x at its speed.
struct Stage9Flyer {
    int16_t hitClass;
    int16_t visibleMargin;
    int16_t removeMargin;
    int16_t shadowOffset;
    double speed;
};
void stage9SetUpFlyer(Enemy& enemy, const Stage9Flyer& flyer);
