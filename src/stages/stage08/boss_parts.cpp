// The borer's parts. The furnace core is the fight: it holds the boss's hit points and passes
// its destruction to the hull, glows up before each ring it throws once the furnace hatch has
// opened, and is shielded behind the hatch's frame only while a phase change shows. The two
// turrets fire aimed bursts of three and can be shot away; the shovel arms swing and throw fans
// in turn while the borer quarries; the drill head turns faster as the phases go; the tracks
// run with the ground; the stacks smoke and the loaded rock rides on the back.
#include <algorithm>
#include <iterator>

#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/track_step.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage08/boss.h"
#include "stages/stage08/stage08.h"
#include "stages/stage08/stage08_kinds.h"
#include "stages/stage_bosses.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int16_t kEffectLayer = 2;
constexpr int32_t kBossKind = 24;

// Shared life of every part: set up once, run while active, blow up with the boss.
template <typename SetUp, typename Run>
void runBorerPart(EnemyPart& p, SetUp setUp, Run run) {
    if (p.state == kStateSpawned) {
        p.hitClass = 0;
        setUp(p);
        p.state = kStateActive;
    }
    if (p.state == kStateActive) {
        run(p);
    } else if (p.state == kStateDestroyed) {
        blowUpWithBorer(p);
    }
}

// --- the turrets: workShort the burst clock (0 idle); wreck image once shot away.

constexpr HitCircle kTurretCircle[] = {{40, 0, 0}};
constexpr int32_t kTurretHitPointBase = 1600;
constexpr int32_t kTurretWreck = 1;
constexpr int32_t kBurstShots = 3;
constexpr int32_t kBurstBeat = 6;
constexpr double kTurretMuzzle = 60.0;
constexpr double kTurretShotSpeed = 3.0;

void runTurret(EnemyPart& p) {
    attachToOwner(p);
    applyRecoil(p);
    if (p.imageIndex == kTurretWreck) return;
    const BorerView view = borerView(p);
    const double muzzleX = offsetX(p.x, kTurretMuzzle, 0.0, p.direction);
    const double muzzleY = offsetY(p.y, kTurretMuzzle, 0.0, p.direction);
    if (p.workShort > 0) {
        if ((p.workShort - 1) % kBurstBeat == 0 && !fireBlocked(muzzleX, muzzleY, 8)) {
            fireBullet(kCaveAimedShot, muzzleX, muzzleY, kTurretShotSpeed, p.direction,
                       kCaveShotMargin);
            p.recoil = 8.0;
        }
        p.workShort += 1;
        if (p.workShort > kBurstShots * kBurstBeat) p.workShort = 0;
    } else {
        const ShipState& ship = game.ship;
        p.direction = turnToward(aimAngle(p.x, p.y, ship.playerX, ship.playerY), p.direction, 2.0);
        if (!view.mayFire || view.phase == kQuarrying) {
            p.fireTimer = 0;
        } else if (partFireReady(70, p, 90, 30, p.rankAtSpawn)) {
            p.workShort = 1;
        }
    }
    p.drawAngle = p.direction;
}

void setUpTurret(EnemyPart& p) {
    setPartHitPoints(p.rankAtSpawn, p, kTurretHitPointBase);
    setHitCircles(p, kTurretCircle);
    p.hitClass = 3;
    p.ownHitPoints = 1;
    p.visibleMargin = 100;
}

// --- the shovel arms: each swings through its six frames and throws a fan at the end of its
// swing, the two arms half a swing apart.

constexpr int32_t kSwingFrames = 96;
constexpr int32_t kArmFrames = 6;
constexpr int32_t kFanShots = 5;
constexpr double kFanSpread = 36.0;
constexpr double kFanSpeed = 2.2;

void runArm(EnemyPart& p) {
    attachToOwner(p);
    const int32_t base = p.workInt1;  // 0 or 6: which arm's frames
    const BorerView view = borerView(p);
    if (view.phase != kQuarrying || !view.mayFire) {
        p.imageIndex = base;
        return;
    }
    const int32_t offset = base == 0 ? 0 : kSwingFrames / 2;
    const int32_t t = (view.phaseFrames + offset) % kSwingFrames;
    p.imageIndex = base + std::min(kArmFrames - 1, t * kArmFrames / (kSwingFrames - 16));
    if (t != kSwingFrames - 16 || fireBlocked(p.x, p.y, 8)) return;
    const int32_t shots = kFanShots + (game.play.values.rank > 50 ? 2 : 0);
    const ShipState& ship = game.ship;
    const double aim = aimAngle(p.x, p.y, ship.playerX, ship.playerY);
    for (int i = 0; i < shots; ++i)
        fireBullet(kCaveFanShot, p.x, p.y, kFanSpeed,
                   wrapAngleF(aim + (i - (shots - 1) / 2.0) * kFanSpread), kCaveShotMargin);
}

// --- the drill head: turns through its three frames, faster with each phase.

constexpr int32_t kDrillBeat[] = {6, 2, 4};

void runDrill(EnemyPart& p) {
    attachToOwner(p);
    const BorerView view = borerView(p);
    const int32_t beat = kDrillBeat[std::clamp(view.phase, 0, 2)];
    if (p.age % beat == 0) p.imageIndex = (p.imageIndex + 1) % 3;
    if (view.phaseFrames < kBorerLull && view.phase != kGrinding) p.shakeTimer = 2;
}

// --- the core, the furnace hatch over it, and the vents.

constexpr HitCircle kCoreCircle[] = {{44, 0, 0}};
constexpr int32_t kRingShots = 18;
constexpr double kRingSpeed = 1.6;
constexpr int32_t kRingGlow = 36;
constexpr int32_t kCoreMix = 80;

void setUpCore(EnemyPart& p) {
    setUpBossCore(p, kBossKind);
    setHitCircles(p, kCoreCircle);
    p.hitClass = 3;
    p.visibleMargin = 80;
    p.brightness = 120;
}

// Every other ring is turned by half a step, so the gaps move and the player must too.
void fireRing(EnemyPart& p) {
    if (fireBlocked(p.x, p.y, 8)) return;
    const double step = 1024.0 / kRingShots;
    const double turn = p.workInt1 % 2 == 0 ? 0.0 : step / 2.0;
    for (int i = 0; i < kRingShots; ++i)
        fireBullet(kCaveRingShot, p.x, p.y, kRingSpeed, wrapAngleF(turn + i * step),
                   kCaveShotMargin);
    p.workInt1 += 1;
}

// workShort the glow-up before a ring, counting down.
void runCore(EnemyPart& p) {
    attachToOwner(p);
    const BorerView view = borerView(p);
    const bool lull = view.phase != kGrinding && view.phaseFrames < kBorerLull;
    p.shakeTimer = lull ? 2 : 0;
    if (view.phase != kFurnace || !view.mayFire) {
        p.brightness = approachInt(8, p.brightness, 120);
        p.fireTimer = 0;
        return;
    }
    if (p.workShort > 0) {
        p.brightness = approachInt(12, p.brightness, 255);
        p.workShort -= 1;
        if (p.workShort == 0) fireRing(p);
        return;
    }
    p.brightness = approachInt(8, p.brightness, 120);
    if (partFireReady(kCoreMix, p, 70, 30, p.rankAtSpawn)) p.workShort = kRingGlow;
}

void runHatch(EnemyPart& p) {
    attachToOwner(p);
    const BorerView view = borerView(p);
    if (view.phase == kFurnace && p.imageIndex == kBorerHatchShut && view.phaseFrames > 20)
        p.imageIndex = kBorerHatchOpen;
    // Open, it slides back off the core.
    if (p.imageIndex == kBorerHatchOpen) p.localX = approach(p.localX, 1.0, -120.0);
}

void runVent(EnemyPart& p) {
    attachToOwner(p);
    const int32_t beat = borerView(p).phase == kFurnace ? 3 : 8;
    if (p.age % beat == 0)
        p.imageIndex = p.imageIndex >= kBorerVentLast ? kBorerVentFirst : p.imageIndex + 1;
}

void setUpCorePart(EnemyPart& p) {
    p.visibleMargin = 100;
    if (p.imageIndex == kBorerCore) {
        setUpCore(p);
    } else if (p.imageIndex >= kBorerVentFirst) {
        p.blendMode = 1;
    }
}

void runCorePart(EnemyPart& p) {
    if (p.imageIndex == kBorerCore) {
        runCore(p);
    } else if (p.imageIndex == kBorerHatchShut || p.imageIndex == kBorerHatchOpen) {
        runHatch(p);
    } else {
        runVent(p);
    }
}

// --- the stacks and the loaded rock.

void runStack(EnemyPart& p) {
    attachToOwner(p);
    if (p.imageIndex <= 1 && p.age % 6 == 0) p.imageIndex = 1 - p.imageIndex;
}

}  // namespace

void stage8BossPart24(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        setUpTurret(p);
        p.state = kStateActive;
    }
    if (p.state == kStateActive) {
        runTurret(p);
    } else if (p.state == kStateDestroyed) {
        // Shot away while the boss lives: it stays as a wreck; with the boss it blows up.
        const Enemy* boss = partOwner(p);
        if (boss != nullptr && boss->state == kStateActive && p.imageIndex != kTurretWreck) {
            explodeMedium(kEffectLayer, true, true, p.x, p.y);
            p.imageIndex = kTurretWreck;
            p.hitClass = 0;
            p.state = kStateActive;
        } else {
            blowUpWithBorer(p);
        }
    }
}

void stage8BossPart25(EnemyPart& p) {
    runBorerPart(
        p,
        [](EnemyPart& arm) {
            arm.workInt1 = arm.imageIndex >= 6 ? 6 : 0;
            arm.imageIndex = arm.workInt1;
            arm.visibleMargin = 64;
        },
        runArm);
}

void stage8BossPart26(EnemyPart& p) {
    runBorerPart(
        p, [](EnemyPart& drill) { drill.visibleMargin = 96; }, runDrill);
}

void stage8BossCore(EnemyPart& p) {
    if (p.state == kStateDestroyed && p.imageIndex == kBorerCore) {
        explodeLarge(true, true, p.x, p.y, kEffectLayer);
        passStateToOwner(p);
        p.state = kStateFree;
        return;
    }
    runBorerPart(p, setUpCorePart, runCorePart);
}

void stage8BossTrack(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 120;
        p.hitPoints = -1;
        p.hitClass = 0;
        p.workInt3 = 0;
        p.imageIndex = 0;
    }
    trackStep(19, false, 300.0, p);
}

void stage8Part34(EnemyPart& p) {
    runBorerPart(
        p, [](EnemyPart& stack) { stack.visibleMargin = 64; }, runStack);
}
