// The handlers of the ending (stage 11)'s own kinds, which the stage handler matrix names.
#pragma once

struct Enemy;
struct EnemyPart;

// Enemy kinds.
void endingController(Enemy& enemy);  // 24
void endingBackdrop(Enemy& enemy);    // 25
void endingCarrier(Enemy& enemy);     // 26
void endingFlash(Enemy& enemy);       // 27

// Part kinds.
void endingJet(EnemyPart& part);  // 24
