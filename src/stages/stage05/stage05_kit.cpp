/*
 * Helpers shared by stage 5's handlers: keeping the wheel rumble looping, the bearing from a point
 * to the ship, whether a muzzle may fire, and firing a fan of shots centred on a heading.
 */
#include "stages/stage05/stage05_kit.h"

#include "audio/sound.h"
#include "enemies/enemy_bullet.h"
#include "shell/game_globals.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"

namespace {

constexpr int16_t kMuzzleInset = 8;

}  // namespace

void keepRumbling() {
    keepLoopingEffect(kRumbleSlot);
}

double bearingToShip(double x, double y) {
    return aimAngle(x, y, game.ship.playerX, game.ship.playerY);
}

bool muzzleClear(double x, double y) {
    return !fireBlocked(x, y, kMuzzleInset);
}

int fireFan(int32_t kind, double x, double y, double speed, double centre, int count,
            double spread) {
    int fired = 0;
    // The fan is centred on `centre`: with count 3 and spread 32 around 512, the first shot goes
    // at 480, then 512 and 544; with count 2 the shots go at 496 and 528.
    const double first = centre - spread * (count - 1) / 2.0;
    for (int i = 0; i < count; ++i) {
        if (fireBullet(kind, x, y, speed, wrapAngleF(first + spread * i), kShotMargin) != nullptr)
            ++fired;
    }
    return fired;
}
