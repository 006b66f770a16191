// The missile table: launching, damage, the homing-beam lock and the per-frame pass.
#include "audio/sound.h"
#include "player/player.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "shell/scene_control.h"
#include "world/math/angles.h"
#include "world/math/visibility.h"
#include "world/missiles/missile_steps.h"
#include "world/missiles/missiles.h"

// Holds the fixed table of 64 missile records and the pass that runs it each frame. spawnMissile
// claims the first record whose state is 0, resets it through clearMissile and marks it spawned,
// so the kind's routine sets it up on its next update. updateMissiles tests each record against
// the ship before updating it. The update draws the record, runs the kind's routine, ages it,
// removes it off screen and tests the player's shots. damageMissile and missileLockPoint act only
// on flying records.
Missile missiles[kMissileSlots];

namespace {

constexpr int16_t kSpawned = 1;
constexpr int16_t kDestroyed = 3;
constexpr int16_t kToBeRemoved = 4;
constexpr int kHitSound = 13;  // "data/se/hit.wav"
constexpr int16_t kHitFlash = 128;
constexpr double kNeverRemoved = -1.0;
constexpr double kDrawMargin = 32.0;

// Only a flying missile that was drawn on screen can kill; it is spent on contact.
void testContactWithShip(Missile& m) {
    const ShipState& ship = game.ship;
    // onScreen was set by the previous frame's draw step, because contact is tested before
    // updateMissile runs.
    if (ship.deathTimer != 0 || m.state != kMissileFlying || m.onScreen != 1) return;
    // Class 3 can only be shot, so it never touches the ship.
    if (m.hitClass != 1 && m.hitClass != 2) return;
    if (!missileTouchesCircle(m, ship.playerX, ship.playerY, ship.playerHitRadius)) return;
    if (ship.playerAlive != 1) return;
    hitPlayer();
    // The kind's routine turns this state into the tiny explosion in the updateMissile call that
    // follows in the same pass.
    m.state = kDestroyed;
}

bool offscreenBy(const Missile& m, double margin) {
    // The margin is truncated to whole pixels, so 128.0 becomes 128.
    const int edge = static_cast<int>(margin);
    return isOffscreenX(m.x, edge) || isOffscreenY(m.y, edge);
}

void updateMissile(Missile& m) {
    // A free record is cleared on every pass, which keeps it at the defaults.
    if (m.state == 0) {
        clearMissile(m);
        return;
    }
    // This comes before the kind's routine, so the frame shows the position from before this
    // frame's move.
    drawMissileStep(m);
    runMissileKind(m);
    m.age = advanceFrameCounter(m.age);
    // spawnMissile sets -1, so this test is skipped until the launch step sets a margin.
    if (m.visibleMargin >= 0.0 && offscreenBy(m, m.visibleMargin)) m.state = 0;
    if (m.state == kMissileFlying && (m.hitClass == 2 || m.hitClass == 3)) {
        testShotsAgainstMissile(m);
    }
    if (m.state == kToBeRemoved) {
        // A frame of -1 hides the record before it is freed.
        m.frame = -1;
        m.state = 0;
    }
}

}  // namespace

void clearMissile(Missile& m) {
    m = Missile{};
    // The pointer difference gives the slot, which is valid only for a record inside missiles.
    m.slotIndex = static_cast<int16_t>(&m - missiles);
    m.rankAtSpawn = game.play.values.rank;
}

int spawnMissile(int32_t missileKind, double x, double y, int32_t angle) {
    if (missileKind != kStraightMissile && missileKind != kHomingMissile) return -1;
    for (Missile& m : missiles) {
        if (m.state != 0) continue;
        clearMissile(m);
        m.x = x;
        m.y = y;
        m.missileKind = missileKind;
        m.state = kSpawned;
        const ShipState& ship = game.ship;
        // With the bit set, the missile aims at where the ship is now and the rest of the angle is
        // ignored.
        m.heading = (angle & kAimAtPlayer) != 0 ? aimAngle(x, y, ship.playerX, ship.playerY)
                                                : wrapAngleF(angle);
        m.visibleMargin = kNeverRemoved;
        m.hitMargin = kDrawMargin;
        return m.slotIndex;
    }
    return -1;
}

void resetMissiles() {
    for (Missile& m : missiles)
        clearMissile(m);
}

void damageMissile(Missile& m, int32_t amount) {
    if (amount <= 0 || m.hitPoints < 0 || m.state != kMissileFlying) return;
    m.hitPoints -= amount;
    requestEffect(kHitSound);
    // For example, 1 hit point and an amount of 1 leaves 0, so the missile is destroyed with no
    // flash.
    if (m.hitPoints > 0) {
        m.hitFlash = kHitFlash;
    } else {
        m.state = kDestroyed;
    }
}

bool missileLockPoint(int16_t slot, double& x, double& y) {
    if (slot < 0 || slot >= kMissileSlots) return false;
    const Missile& m = missiles[slot];
    if (m.state != kMissileFlying || m.onScreen != 1) return false;
    x = m.x;
    y = m.y;
    return true;
}

int32_t countLiveMissiles() {
    int32_t live = 0;
    for (const Missile& m : missiles)
        live += m.state != 0;
    return live;
}

// Missiles fly over everything but the enemy bullets, which come next.
void updateMissiles() {
    for (Missile& m : missiles) {
        testContactWithShip(m);
        updateMissile(m);
    }
}
