#include "busy_bullets.h"

#include "enemies/enemy_bullet.h"
#include "player/shot_table.h"
#include "player/shots.h"
#include "shell/game_globals.h"
#include "world/math/random.h"
#include "world/missiles/missiles.h"

namespace {

constexpr int32_t kPellet = 4;

// A point on the screen of the centred camera, away from its edges.
double screenX() {
    return nextRandom() % 600 - 300;
}
double screenY() {
    return nextRandom() % 440 - 220;
}

}  // namespace

void keepBulletsBusy() {
    // Touching bullets are spent on the blinking ship instead of ending the run.
    game.ship.blinkTimer = 100;
    while (fireBullet(kPellet, screenX(), screenY(), 0.5, nextRandom() % 1024, 0) != nullptr) {
    }
}

void keepMissilesBusy() {
    while (spawnMissile(nextRandom() % 2, screenX(), screenY(), nextRandom() % 1024) >= 0) {
    }
}

void keepShotsBusy() {
    const ShotTable& s = game.ship.shots;
    for (int slot = 0; slot < kShotSlots; ++slot) {
        if (s.state[slot] != kShotFree) continue;
        const int32_t kind = slot == kBombSlot ? kShotBomb : kShotMain;
        spawnShot(kind, 2, screenX(), screenY(), 0, 0.0, 0, slot);
    }
}
