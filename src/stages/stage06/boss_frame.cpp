// The flagship's frame: the engine nacelles and their flames, the wings, which open their gun
// bays when the hull falls to two thirds, the guns in those bays (fans of three, each gun its
// own target), and the missile hatches on the back, which take turns launching missiles while
// the wings are open. Once the core is bared the bays and hatches shut again: the fight narrows
// to the beams and the reactor.
#include <algorithm>

#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/part_gun_steps.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage06/boss.h"
#include "stages/stage06/stage06.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/stepping.h"
#include "world/missiles/missiles.h"

namespace {

constexpr int32_t kFanKind = 4;
constexpr double kFanSpeed = 2.6;
constexpr double kFanSpread = 40.0;
constexpr int32_t kWingGunHitPointBase = 420;
constexpr int32_t kHatchHitPointBase = 360;
constexpr int32_t kStraightMissile = 0;
constexpr int32_t kOpenStepFrames = 4;
constexpr int32_t kWingStepFrames = 12;

// --- engines: nacelles take hits for the hull; flames flicker longer while it flies in or out

void runNacelle(EnemyPart& p) {
    attachToOwner(p);
}

void runFlame(EnemyPart& p) {
    attachToOwner(p);
    const Enemy* hull = flagshipOf(p);
    const bool cruising = hull != nullptr && hull->workShort == kHoldingStation;
    const int32_t base = cruising ? kFlameFirst : kFlameFirst + 2;
    p.imageIndex = base + (p.age / 2) % 2;
}

// --- wings and their guns

void runWing(EnemyPart& p) {
    attachToOwner(p);
    const int32_t target = flagshipPhase(p) >= kWingsOpen ? kWingOpen : kWingShut;
    stepHatch(p, p.age, kWingStepFrames, target);
}

// Wing gun fields: frames of the firing picture in workInt1.
void runWingGun(EnemyPart& p, int entry) {
    attachToOwner(p);
    const bool open = flagshipPhase(p) == kWingsOpen;
    if (p.imageIndex == kWingGunFiring && --p.workInt1 <= 0) p.imageIndex = kWingGunOpen;
    if (p.imageIndex != kWingGunFiring)
        stepHatch(p, p.age, kOpenStepFrames, open ? kWingGunOpen : kWingGunShut);
    p.hitClass = p.imageIndex == kWingGunShut ? 0 : 2;
    if (p.imageIndex < kWingGunOpen) {
        p.fireTimer = 0;
        return;
    }
    const double aim = bearingToPlayer(p.x, p.y);
    if (!flagshipFiring(p) || gunHeld(kNearPlayer | kNearEdge, p.x, p.y)) {
        p.fireTimer = 0;
        return;
    }
    if (!partFireReady(70, p, 90, 20 + 12 * entry, p.rankAtSpawn)) return;
    for (const double turn : {0.0, kFanSpread, -kFanSpread})
        fireFromPart(p, {16.0, 0.0, turn}, aim, kFanKind, kFanSpeed);
    p.imageIndex = kWingGunFiring;
    p.workInt1 = 5;
}

// --- missile hatches: workShort 1 while a launch cycle runs, workInt1 its frames

void runHatch(EnemyPart& p, int entry) {
    attachToOwner(p);
    const bool armed = flagshipPhase(p) == kWingsOpen && flagshipFiring(p);
    if (!armed) p.fireTimer = 0;
    if (armed && p.workShort == 0 && partFireReady(90, p, 200, 40 * entry, p.rankAtSpawn)) {
        p.workShort = 1;
        p.workInt1 = 0;
    }
    p.hitClass = p.imageIndex == kHatchShut ? 0 : 2;
    if (p.workShort == 0) {
        stepHatch(p, p.age, kOpenStepFrames, kHatchShut);
        return;
    }
    p.workInt1 += 1;
    if (p.imageIndex < kHatchOpen) {
        stepHatch(p, p.workInt1, kOpenStepFrames, kHatchOpen);
        return;
    }
    if (p.imageIndex == kHatchOpen && p.workInt1 > 24) {
        spawnMissile(kStraightMissile, p.x, p.y, 512);
        p.imageIndex = kHatchLaunching;
    } else if (p.imageIndex == kHatchLaunching && p.workInt1 > 40) {
        p.imageIndex = kHatchOpen;
        p.workShort = 0;
    }
}

enum class FrameRole : uint8_t { Nacelle, Flame, Wing, WingGun, Hatch };

void setUp(EnemyPart& p, FrameRole role) {
    p.state = kStateActive;
    p.hitClass = 0;
    p.visibleMargin = 64.0;
    p.workInt3 = static_cast<int32_t>(role);
    if (role == FrameRole::Nacelle) {
        const HitCircle circles[] = {{34, -30, 0}, {34, 30, 0}};
        setHitCircles(p, circles);
        p.hitClass = 2;
        p.ownHitPoints = 0;
        p.visibleMargin = 112.0;
    } else if (role == FrameRole::Flame) {
        p.blendMode = 1;
        p.visibleMargin = 96.0;
    } else if (role == FrameRole::Wing) {
        p.visibleMargin = 360.0;
    } else {
        const bool gun = role == FrameRole::WingGun;
        setPartHitPoints(p.rankAtSpawn, p, gun ? kWingGunHitPointBase : kHatchHitPointBase);
        const HitCircle circle[] = {{20, 0, 0}};
        setHitCircles(p, circle);
        p.ownHitPoints = 1;
    }
}

// A wing gun or hatch shot away smokes on as a wreck; its entry picks its turn in the volley.
void destroyOwnTarget(EnemyPart& p, int32_t wreck) {
    explodeSmall(2, true, true, p.x, p.y);
    p.imageIndex = wreck;
    p.hitClass = 0;
    p.state = kStateDying;
}

int listEntry(const EnemyPart& p) {
    return std::max<int>(p.listIndex, 0);
}

void step(EnemyPart& p, FrameRole roleAtAdd) {
    if (p.state == kStateSpawned) setUp(p, roleAtAdd);
    const auto role = static_cast<FrameRole>(p.workInt3);
    const Enemy* hull = flagshipOf(p);
    const bool hullAlive = hull != nullptr && hull->state < kStateDestroyed;
    if (p.state == kStateDestroyed && hullAlive && role == FrameRole::WingGun) {
        destroyOwnTarget(p, kWingGunWreck);
    } else if (p.state == kStateDestroyed && hullAlive && role == FrameRole::Hatch) {
        destroyOwnTarget(p, kHatchWreck);
    }
    if (p.state >= kStateDestroyed) {
        const int32_t wrecks[] = {kNacelleWreck, -1, kWingWreck, kWingGunWreck, kHatchWreck};
        keepWreckOnHull(p, p.state == kStateDying ? p.imageIndex : wrecks[p.workInt3]);
        return;
    }
    if (p.state != kStateActive) return;
    switch (role) {
        case FrameRole::Nacelle:
            runNacelle(p);
            break;
        case FrameRole::Flame:
            runFlame(p);
            break;
        case FrameRole::Wing:
            runWing(p);
            break;
        case FrameRole::WingGun:
            runWingGun(p, listEntry(p) % 6);
            break;
        case FrameRole::Hatch:
            runHatch(p, listEntry(p) % 4);
            break;
    }
}

}  // namespace

void stage6BossEngine(EnemyPart& p) {
    step(p, p.imageIndex >= kFlameFirst ? FrameRole::Flame : FrameRole::Nacelle);
}

void stage6BossWing(EnemyPart& p) {
    step(p, p.imageIndex >= kWingGunShut ? FrameRole::WingGun : FrameRole::Wing);
}

void stage6BossHatch(EnemyPart& p) {
    step(p, FrameRole::Hatch);
}
