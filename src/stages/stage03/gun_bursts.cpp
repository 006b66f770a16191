/*
 * Drives stage 3's aimed guns. startCharge loads the charge countdown into workShort and lights
 * the gun. stepBurst then counts it down, and at zero loads workInt1 with shots times gap, firing
 * whenever workInt1 is a multiple of gap. burstRunning stays true until both counters reach zero.
 */
#include "stages/stage03/gun_bursts.h"

#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "shell/game_globals.h"
#include "stages/stage03/stage03_kinds.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"

void turnTowardPlayer(EnemyPart& p, double maxTurn) {
    const ShipState& ship = game.ship;
    p.drawAngle = turnToward(aimAngle(p.x, p.y, ship.playerX, ship.playerY), p.drawAngle, maxTurn);
    p.direction = p.drawAngle;
}

bool burstRunning(const EnemyPart& p) {
    return p.workShort > 0 || p.workInt1 > 0;
}

void startCharge(EnemyPart& p, const ChargedBurst& burst) {
    p.workShort = static_cast<int16_t>(burst.chargeFrames);
    p.imageIndex = burst.litImage;
}

void stepBurst(EnemyPart& p, const ChargedBurst& burst) {
    if (p.workShort > 0) {
        p.workShort -= 1;
        if (p.workShort == 0) p.workInt1 = burst.shots * burst.gap;
        return;
    }
    if (p.workInt1 <= 0) return;
    // With 3 shots and a gap of 6, workInt1 starts at 18 and fires at 18, 12 and 6. A blocked shot
    // still flashes and recoils.
    if (p.workInt1 % burst.gap == 0) {
        const double x = offsetX(p.x, burst.muzzle, 0.0, p.drawAngle);
        const double y = offsetY(p.y, burst.muzzle, 0.0, p.drawAngle);
        if (!fireBlocked(x, y, 8)) fireBullet(kIonShotKind, x, y, burst.shotSpeed, p.drawAngle, 64);
        p.imageIndex = burst.flashImage;
        p.recoil = burst.recoil;
    }
    p.workInt1 -= 1;
    if (p.workInt1 == 0) p.imageIndex = burst.doneImage;
}
