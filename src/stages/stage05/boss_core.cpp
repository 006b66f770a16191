// The fortress's reactor core and its rail cannon (part kind 24). The core is what the player
// must destroy: it has the fight's hit points and passes its destruction to the fortress. The
// rail cannon stays stowed, facing back down the line, until the last phase; then it charges
// with a growing glow at its muzzle while it swings onto the ship, stops turning for the last
// part of the charge and fires a string of rail slugs down the line it locked.
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "stages/stage05/boss.h"
#include "stages/stage05/stage05.h"
#include "stages/stage05/stage05_kit.h"
#include "stages/stage_bosses.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"

namespace {

constexpr int32_t kBossKind = 24;
constexpr HitCircle kCoreCircle[] = {{40, 0, 0}};
constexpr int16_t kEffectLayer = 2;

constexpr double kStowedAngle = 512.0;
constexpr double kAimTurn = 1.6;
constexpr double kStowTurn = 2.0;
constexpr int32_t kChargeFrames = 72;
constexpr int32_t kLockedFrames = 24;  // the last part of the charge: no more turning
constexpr int32_t kSalvoShots = 5;
constexpr int32_t kSalvoBeat = 6;
constexpr double kSlugSpeed = 4.2;
constexpr double kMuzzle = 76.0;
constexpr double kRecoil = 10.0;
constexpr int16_t kRecoilShake = 4;

void setUpCore(EnemyPart& p) {
    setUpBossCore(p, kBossKind);
    setHitCircles(p, kCoreCircle);
    p.hitClass = 3;
    p.visibleMargin = 80;
}

// The glow at the cannon's muzzle brightens while its workShort is above 0.
void setGlow(const EnemyPart& cannon, bool on) {
    const Enemy* fortress = partOwner(cannon);
    EnemyPart* glow =
        fortress != nullptr ? listedPart(*fortress, PartList::Over, kGlowEntry) : nullptr;
    if (glow != nullptr) glow->workShort = on ? 1 : 0;
}

// Cannon fields: the charge and salvo count in workShort (0 idle).
void runCannon(EnemyPart& p) {
    attachToOwner(p);
    applyRecoil(p);
    const bool armed = firingPhase(p) == kRailCannon;
    if (p.workShort == 0) {
        setGlow(p, false);
        if (reachedPhase(p) < kRailCannon) {
            p.imageIndex = kCannonStowed;
            p.direction = turnToward(kStowedAngle, p.direction, kStowTurn);
        } else {
            p.imageIndex = kCannonOut;
        }
        if (armed && partFireReady(100, p, 210, 60, p.rankAtSpawn)) p.workShort = 1;
    } else {
        p.workShort += 1;
        if (p.workShort <= kChargeFrames - kLockedFrames)
            p.direction = turnToward(bearingToShip(p.x, p.y), p.direction, kAimTurn);
        setGlow(p, p.workShort <= kChargeFrames);
        p.imageIndex = p.workShort <= kChargeFrames ? kCannonHot : kCannonOut;
        const int32_t salvo = p.workShort - kChargeFrames;
        if (salvo >= 0 && salvo % kSalvoBeat == 0 && salvo / kSalvoBeat < kSalvoShots) {
            fireBullet(kRailSlugKind, offsetX(p.x, kMuzzle, 0.0, p.direction),
                       offsetY(p.y, kMuzzle, 0.0, p.direction), kSlugSpeed, p.direction,
                       kShotMargin);
            p.recoil = kRecoil;
            p.shakeTimer = kRecoilShake;
            p.imageIndex = kCannonRecoil;
        }
        if (salvo >= kSalvoShots * kSalvoBeat || !armed) p.workShort = 0;
    }
    p.drawAngle = wrapAngleF(p.direction);
}

}  // namespace

void stage5BossCore(EnemyPart& p) {
    const bool core = p.imageIndex == kCore;
    switch (p.state) {
        case kStateSpawned:
            if (core) {
                setUpCore(p);
            } else {
                p.imageIndex = kCannonStowed;
                p.hitClass = 0;
                p.visibleMargin = 100;
            }
            p.state = kStateActive;
            break;
        case kStateActive:
            if (core) {
                attachToOwner(p);
                // Shielded while the fortress comes up from behind the ship.
                p.hitClass = reachedPhase(p) == kNoAttack ? 0 : 3;
            } else
                runCannon(p);
            break;
        case kStateDestroyed:
            if (core) {
                explodeLarge(true, true, p.x, p.y, kEffectLayer);
                passStateToOwner(p);
            } else {
                explodeMedium(kEffectLayer, true, true, p.x, p.y);
            }
            p.state = kStateFree;
            break;
        default:
            break;
    }
}
