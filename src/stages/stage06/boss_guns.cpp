// The flagship's guns. The flak dome on its back lobs flak at the ship, three shells at a time
// once the wings are open, and blows off when the core is bared. The two rotary guns on the
// prow spin up where the player can see it before they sweep a stream of pellets across the
// ship. The twin cannons fire aimed bursts of three. With the core bared, the beam emitters
// charge for a second and a half (their aiming line shows where) before the beams come, and the
// reactor throws rings. Shots that hit the dome, rotary guns, cannons, emitters or the reactor
// hurt the hull.
#include <algorithm>
#include <cmath>

#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/part_gun_steps.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage06/boss.h"
#include "stages/stage06/flak.h"
#include "stages/stage06/stage06.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"

namespace {

constexpr double kShellSpeed = 2.8;
constexpr int32_t kSpreadShells = 48;  // the wing phase's outer shells, off the aim
constexpr int32_t kStreamKind = 12;
constexpr double kStreamSpeed = 3.0;
constexpr int32_t kBurstKind = 2;
constexpr double kBurstSpeed = 3.4;
constexpr int32_t kRingKind = 5;
constexpr double kRingSpeed = 1.7;
constexpr int32_t kRingPellets[] = {10, 14, 18, 24};  // by difficulty
constexpr int kChargeSound = 25;
constexpr int kBeamSound = 26;
constexpr int32_t kBeamKind = 9;

// A part shots can hit whose hits go to the hull.
void takeHitsForHull(EnemyPart& p, int16_t radius, double margin) {
    const HitCircle circle[] = {{radius, 0, 0}};
    setHitCircles(p, circle);
    p.hitClass = 2;
    p.ownHitPoints = 0;
    p.visibleMargin = margin;
    p.state = kStateActive;
}

void turnToShip(EnemyPart& p, double step) {
    p.direction = turnToward(bearingToPlayer(p.x, p.y), p.direction, step);
    p.drawAngle = p.direction;
}

// --- the flak dome

void runDome(EnemyPart& p) {
    attachToOwner(p);
    if (flagshipPhase(p) == kCoreBared) {
        explodeLarge(true, true, p.x, p.y, 2);
        p.imageIndex = -1;
        p.hitClass = 0;
        p.state = kStateDying;
        return;
    }
    turnToShip(p, 2.0);
    if (!flagshipFiring(p)) {
        p.fireTimer = 0;
        return;
    }
    if (!partFireReady(90, p, 80, 40, p.rankAtSpawn)) return;
    const double distance = std::hypot(game.ship.playerX - p.x, game.ship.playerY - p.y);
    const double x = offsetX(p.x, 40.0, 0.0, p.direction);
    const double y = offsetY(p.y, 40.0, 0.0, p.direction);
    fireFlakShell(x, y, p.direction, kShellSpeed, distance);
    if (flagshipPhase(p) != kWingsOpen) return;
    fireFlakShell(x, y, p.direction + kSpreadShells, kShellSpeed, distance);
    fireFlakShell(x, y, p.direction - kSpreadShells, kShellSpeed, distance);
}

// --- rotary guns: workShort the cycle's frame (0 idle), workReal1 the spin, workReal2 the
// barrels' turn, workReal3 the aim the sweep starts from

constexpr int32_t kSpinUpFrames = 50;
constexpr int32_t kSweepFrames = 56;
constexpr double kSweepArc = 140.0;
constexpr int32_t kStreamEvery = 4;

void runRotary(EnemyPart& p) {
    attachToOwner(p);
    const bool firing = flagshipFiring(p);
    if (p.workShort == 0) {
        turnToShip(p, 2.0);
        p.workReal1 = approach(p.workReal1, 0.02, 0.0);
        const int32_t phase = p.localY < 0.0 ? 20 : 95;
        if (!firing) p.fireTimer = 0;
        if (firing && partFireReady(80, p, 150, phase, p.rankAtSpawn)) p.workShort = 1;
    } else {
        p.workShort += 1;
        const int32_t sweep = p.workShort - kSpinUpFrames;
        p.workReal1 = approach(p.workReal1, 0.02, sweep < kSweepFrames ? 1.0 : 0.0);
        if (sweep == 0) {
            // The sweep starts on the far side of the ship and crosses it.
            const double side = p.localY < 0.0 ? -1.0 : 1.0;
            p.workReal3 = bearingToPlayer(p.x, p.y) - side * kSweepArc / 2.0;
        }
        if (sweep >= 0 && sweep < kSweepFrames) {
            const double side = p.localY < 0.0 ? 1.0 : -1.0;
            p.direction = wrapAngleF(p.workReal3 + side * kSweepArc * sweep / kSweepFrames);
            p.drawAngle = p.direction;
            if (firing && sweep % kStreamEvery == 0) {
                const ShotPoint muzzle = {36.0, 0.0, 0.0};
                fireFromPart(p, muzzle, p.direction, kStreamKind, kStreamSpeed);
            }
        }
        if (sweep >= kSweepFrames + 30) p.workShort = 0;
    }
    // The barrels turn with the spin: the player sees them wind up before the stream.
    p.workReal2 = std::fmod(p.workReal2 + p.workReal1 * 0.9, double(kRotaryFrames));
    p.imageIndex = kRotaryFirst + static_cast<int32_t>(p.workReal2);
}

// --- twin cannons: workShort the burst's frame (0 idle)

constexpr int32_t kBurstGap = 7;
constexpr int32_t kBurstShots = 3;

void runCannon(EnemyPart& p) {
    attachToOwner(p);
    turnToShip(p, 3.0);
    const bool firing = flagshipFiring(p);
    const int32_t phase = p.localY < 0.0 ? 30 : 80;
    const double muzzleX = offsetX(p.x, 40.0, 0.0, p.direction);
    const double muzzleY = offsetY(p.y, 40.0, 0.0, p.direction);
    const bool held = !firing || gunHeld(kNearPlayer | kNearEdge, muzzleX, muzzleY);
    if (!firing) p.fireTimer = 0;
    const Burst burst = stepBurst(p, partFireReady(60, p, 100, phase, p.rankAtSpawn), held);
    if (burst != Burst::Idle && !held && (p.workShort - 1) % kBurstGap == 0) {
        const ShotPoint barrels[] = {{40.0, -9.0, 0.0}, {40.0, 9.0, 0.0}};
        fireFromPart(p, barrels[(p.workShort / kBurstGap) % 2], p.direction, kBurstKind,
                     kBurstSpeed);
        p.imageIndex = kCannonIdle + 3;
    }
    if (p.workShort > kBurstGap * kBurstShots) p.workShort = 0;
    if (p.imageIndex > kCannonIdle && p.age % 2 == 0) p.imageIndex -= 1;
}

// --- beam emitters: workShort the charge count (0 idle), workInt4 the beam flag

constexpr int32_t kChargeFrames = 100;
constexpr int32_t kBeamFrom = 50;
constexpr int32_t kArcFromAhead = 120;

void fireBeams(EnemyPart& p, int32_t width) {
    EnemyBullet* beam = fireBullet(kBeamKind, p.x, p.y, 0.0, p.direction, -1);
    attachBulletToPart(beam, p, 30.0, 0.0, width);
}

void runEmitter(EnemyPart& p) {
    attachToOwner(p);
    const bool awake = flagshipPhase(p) == kCoreBared;
    if (!awake || !flagshipFiring(p)) {
        p.fireTimer = 0;
    } else if (p.workShort == 0) {
        const int32_t phase = p.localY < 0.0 ? 60 : 150;
        if (partFireReady(0, p, 240, phase, p.rankAtSpawn)) {
            // The aim is taken once, toward the ship but never far from straight ahead.
            const double aim =
                clampAngleToArc(bearingToPlayer(p.x, p.y), 512, -kArcFromAhead, kArcFromAhead);
            p.direction = p.drawAngle = aim;
            p.workShort = kChargeFrames;
        }
    }
    if (p.workShort == 0) {
        p.workInt4 = 0;
        if (p.imageIndex > kEmitterDormant && p.age % 4 == 0) p.imageIndex -= 1;
        return;
    }
    if (p.workShort == kChargeFrames) {
        requestEffect(kChargeSound);
        fireBeams(p, 0);
    } else if (p.workShort == kBeamFrom) {
        p.workInt4 = 1;
        requestEffect(kBeamSound);
        fireBeams(p, 24);
    }
    if (p.workShort > kBeamFrom && p.age % 8 == 0)
        p.imageIndex = std::min(p.imageIndex + 1, kEmitterCharged);
    p.workShort -= 1;
}

// --- the reactor: hidden under the dome until the core is bared

void runReactor(EnemyPart& p) {
    attachToOwner(p);
    if (flagshipPhase(p) != kCoreBared) {
        p.imageIndex = -1;
        p.hitClass = 0;
        return;
    }
    p.hitClass = 2;
    p.imageIndex = kReactorFirst + (p.age / 5) % 4;
    if (!flagshipFiring(p)) {
        p.fireTimer = 0;
        return;
    }
    if (!partFireReady(90, p, 150, 75, p.rankAtSpawn)) return;
    const int32_t pellets = kRingPellets[std::clamp<int>(game.play.difficulty, 0, 3)];
    const double step = 1024.0 / pellets;
    const double first = (p.age * 7) % 1024;
    for (int32_t i = 0; i < pellets; ++i)
        fireBullet(kRingKind, p.x, p.y, kRingSpeed, wrapAngleF(first + step * i), 64);
}

enum class GunRole : uint8_t { Dome, Rotary, Cannon, Emitter, Reactor };

GunRole turretRole(const EnemyPart& p) {
    return p.imageIndex == kFlakDome ? GunRole::Dome : GunRole::Rotary;
}

GunRole cannonRole(const EnemyPart& p) {
    if (p.imageIndex >= kReactorFirst) return GunRole::Reactor;
    return p.imageIndex >= kEmitterDormant ? GunRole::Emitter : GunRole::Cannon;
}

void setUp(EnemyPart& p, GunRole role) {
    switch (role) {
        case GunRole::Dome:
            takeHitsForHull(p, 52, 80.0);
            break;
        case GunRole::Rotary:
            takeHitsForHull(p, 34, 64.0);
            break;
        case GunRole::Cannon:
            takeHitsForHull(p, 32, 64.0);
            break;
        case GunRole::Emitter:
            takeHitsForHull(p, 30, 64.0);
            p.direction = p.drawAngle = 512.0;
            break;
        case GunRole::Reactor:
            takeHitsForHull(p, 40, 64.0);
            p.hitClass = 0;
            break;
    }
    // The role is fixed at the add: the image column changes as it works.
    p.workInt3 = static_cast<int32_t>(role);
}

void run(EnemyPart& p) {
    switch (static_cast<GunRole>(p.workInt3)) {
        case GunRole::Dome:
            runDome(p);
            break;
        case GunRole::Rotary:
            runRotary(p);
            break;
        case GunRole::Cannon:
            runCannon(p);
            break;
        case GunRole::Emitter:
            runEmitter(p);
            break;
        case GunRole::Reactor:
            runReactor(p);
            break;
    }
}

void step(EnemyPart& p, GunRole roleAtAdd) {
    if (p.state == kStateSpawned) setUp(p, roleAtAdd);
    if (p.state == kStateActive) {
        run(p);
    } else if (p.state >= kStateDestroyed) {
        keepWreckOnHull(p, p.imageIndex);
    }
}

}  // namespace

void stage6BossTurret(EnemyPart& p) {
    step(p, turretRole(p));
}

void stage6BossCannon(EnemyPart& p) {
    step(p, cannonRole(p));
}
