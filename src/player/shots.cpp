/*
 * Manages each slot of the shot table from spawn to free. spawnShot resets a slot to defaults,
 * writes the spawn arguments and marks it spawned, and the kind's handler finishes the set-up.
 * spawnPodShot spawns at an owner's position and records the offset, so shotAnchorX and
 * shotAnchorY can later follow the moving owner. setShotCircle fills hit circles, firstFreeShot
 * finds a free slot within a range, and resetShots frees all slots.
 */
#include "player/shots.h"

#include "shell/game_globals.h"

namespace {

// Owners 0 and 1 index the pods' positions. Negative values and values above 1 mean the ship.
bool isShipOwner(int16_t owner) {
    return owner < 0 || owner > 1;
}

void clearSlot(ShotTable& s, int i) {
    s.state[i] = kShotFree;
    s.kind[i] = 0;
    s.variant[i] = 0;
    s.x[i] = s.y[i] = 0.0;
    s.angle[i] = s.baseAngle[i] = 0;
    s.damage[i] = 0;
    s.lifetimeA[i] = s.speedX[i] = s.speedY[i] = 0.0;
    for (int c = 0; c < kShotCircles; ++c) {
        s.hitRadius[i][c] = 0;
        s.hitOffsetX[i][c] = 0.0;
        s.hitOffsetY[i][c] = 0;
    }
    s.cullMargin[i] = 0.0;
    s.turnRate[i] = 0.0;
    s.age[i] = 0;
    // 4 is the flying frame the straight shots and missiles also use.
    s.frame[i] = 4;
    s.alpha[i] = s.blendAlpha[i] = 0;
    s.scale[i] = 100.0;
    s.scaleTarget[i] = 0.0;
    s.param[i] = 0;
    for (double& e : s.extra[i])
        e = 0.0;
    // By default every slot is a projectile hurt by its circles. Kinds that are only pictures,
    // segments and trails, clear both in their own set-up.
    s.isProjectile[i] = 1;
    s.hitByCircles[i] = 1;
    s.attachX[i] = s.attachY[i] = 0.0;
    s.angleOffset[i] = 0;
    s.animFrame[i] = 0;
    s.hitSparkStarted[i] = 0;
    s.isBeam[i] = 0;
    s.laserLength[i] = 0.0;
    s.laserStartX[i] = s.laserStartY[i] = s.laserEndX[i] = s.laserEndY[i] = 0.0;
    s.targetKind[i] = -1;
    s.targetIndex[i] = -1;
    s.homingTargetX[i] = s.homingTargetY[i] = 0.0;
    // 1 means no homing point this frame.
    s.homingState[i] = 1;
    s.owner[i] = kOwnerShip;
}

double ownerX(int16_t owner) {
    return isShipOwner(owner) ? game.ship.playerX : game.ship.optionX[owner];
}
double ownerY(int16_t owner) {
    return isShipOwner(owner) ? game.ship.playerY : game.ship.optionY[owner];
}

}  // namespace

void spawnShot(int32_t kind, int16_t variant, double x, double y, int16_t param, double extra,
               int16_t angle, int slot) {
    if (slot < 0 || slot >= kShotSlots) return;
    ShotTable& s = game.ship.shots;
    clearSlot(s, slot);
    s.kind[slot] = kind;
    s.variant[slot] = variant;
    s.x[slot] = x;
    s.y[slot] = y;
    s.param[slot] = param;
    s.extra[slot][0] = extra;
    s.angle[slot] = angle;
    s.baseAngle[slot] = angle;
    s.state[slot] = kShotSpawned;
}

// The offset arrives as dy before dx.
void spawnPodShot(double dy, double dx, int16_t owner, int16_t angle, int slot, int32_t kind,
                  int16_t variant) {
    if (slot < 0 || slot >= kShotSlots) return;
    // The position is taken from the owner at spawn. Later frames use shotAnchorX and shotAnchorY
    // to follow it.
    spawnShot(kind, variant, ownerX(owner) + dx, ownerY(owner) + dy, 0, 0.0, angle, slot);
    ShotTable& s = game.ship.shots;
    s.attachX[slot] = dx;
    s.attachY[slot] = dy;
    s.owner[slot] = owner;
}

double shotAnchorX(int slot) {
    const ShotTable& s = game.ship.shots;
    return ownerX(s.owner[slot]) + s.attachX[slot];
}

double shotAnchorY(int slot) {
    const ShotTable& s = game.ship.shots;
    return ownerY(s.owner[slot]) + s.attachY[slot];
}

void setShotCircle(int slot, int index, int16_t radius, double localX) {
    if (index < 0 || index >= kShotCircles) return;
    ShotTable& s = game.ship.shots;
    s.hitRadius[slot][index] = radius;
    s.hitOffsetX[slot][index] = localX;
    // The y offset is always 0, so every circle lies on the shot's own x axis.
    s.hitOffsetY[slot][index] = 0;
}

int firstFreeShot(int first, int last) {
    // The search stops at last or at the table's end, whichever comes first.
    for (int slot = first; slot <= last && slot < kShotSlots; ++slot) {
        if (game.ship.shots.state[slot] == kShotFree) return slot;
    }
    return -1;
}

void resetShots() {
    for (int slot = 0; slot < kShotSlots; ++slot)
        clearSlot(game.ship.shots, slot);
}
