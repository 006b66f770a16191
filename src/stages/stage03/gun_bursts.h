// What stage 3's aimed guns share: turning onto the player, and the burst that gives itself
// away, in which the gun lights up and holds its aim for a moment before its shots follow each
// other down one line.
#pragma once

#include <cstdint>

struct EnemyPart;

void turnTowardPlayer(EnemyPart& part, double maxTurn);

struct ChargedBurst {
    int32_t chargeFrames;
    int32_t shots;
    int32_t gap;  // frames between the shots
    double muzzle;  // ahead of the part's centre along its barrel
    double shotSpeed;
    double recoil;
    int32_t litImage;    // while it charges
    int32_t flashImage;  // on each shot
    int32_t doneImage;   // once the burst is over
};

// The charge counts down in workShort, the burst's clock in workInt1.
bool burstRunning(const EnemyPart& part);
void startCharge(EnemyPart& part, const ChargedBurst& burst);
// One frame of a running charge or burst.
void stepBurst(EnemyPart& part, const ChargedBurst& burst);
