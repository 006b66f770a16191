// The battleships' guns, as rows of one table: twin guns that track the ship and fire pairs,
// flak guns that throw rings, heavy cannons with wide three-shot salvos, the beam turret that
// shows its aiming line before the beam, and the pods that open to sow drifting mines. Every
// gun has hit points of its own; a wrecked one stays on the hull, dark.
#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/part_gun_steps.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage07/battleship.h"
#include "stages/stage07/orbit.h"
#include "stages/stage07/stage07.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/scoring/balance_formulas.h"

namespace {

enum class Fire { Pair, Ring, Salvo, Beam };

struct GunRow {
    int32_t variant;
    Fire fire;
    int32_t hitPointBase;
    int16_t radius;
    double turnRate;
    int32_t mix;
    int32_t intervalBase;
    int32_t phaseBase;
    int32_t shotKind;
    double shotSpeed;
    int16_t shots;
    int16_t spread;  // angle units between shots (a ring spreads over the whole turn)
    double muzzle;
};

constexpr GunRow kTurrets[] = {
    {kTwinGun, Fire::Pair, 120, 15, 3.2, 20, 64, 24, 1, 3.2, 2, 0, 18},
    {kFlak, Fire::Ring, 160, 15, 0.0, 40, 120, 40, 4, 2.0, 8, 128, 12},
};

constexpr GunRow kHeavyTurrets[] = {
    {kHeavyCannon, Fire::Salvo, 420, 28, 2.0, 40, 110, 30, 6, 2.4, 3, 40, 36},
    {kBeamTurret, Fire::Beam, 600, 28, 1.6, 0, 260, 60, 0, 0.0, 0, 0, 32},
    {kHeavyFlak, Fire::Ring, 360, 28, 0.0, 60, 150, 70, 5, 1.8, 12, 85, 24},
};

constexpr int32_t kAnimatedImages = 5;  // each gun's own columns from its variant
constexpr int32_t kFireImageFrames = 3;
constexpr double kRecoil = 6.0;
constexpr int16_t kShotMargin = 64;
constexpr int16_t kEffectLayer = 0;
constexpr int32_t kPodHitPointBase = 200;
constexpr int32_t kPodClosed = 0;
constexpr int32_t kPodOpen = 7;
constexpr int32_t kPodWrecked = 8;

const GunRow* rowOf(const EnemyPart& p) {
    const bool heavy = p.kind == kHeavyTurretKind;
    const std::span<const GunRow> rows =
        heavy ? std::span<const GunRow>(kHeavyTurrets) : std::span<const GunRow>(kTurrets);
    for (const GunRow& row : rows) {
        if (row.variant == p.workInt3) return &row;
    }
    return &rows[0];
}

// Fields: the variant in workInt3, frames of the firing image in workInt1, the beam's frames
// in workInt2 and its phase in workInt4 (which the beam parts read).
void setUpGun(EnemyPart& p) {
    p.workInt3 = p.imageIndex;
    const GunRow& row = *rowOf(p);
    p.workInt3 = row.variant;  // an unknown variant is the kind's first gun
    setPartHitPoints(p.rankAtSpawn, p, row.hitPointBase);
    const HitCircle circle[] = {{row.radius, 0, 0}};
    setHitCircles(p, circle);
    p.hitClass = 3;
    p.ownHitPoints = 1;
    p.visibleMargin = 48.0;
    p.drawAngle = p.direction = 512.0;
    p.state = kStateActive;
}

void fire(EnemyPart& p, const GunRow& row) {
    const double x = offsetX(p.x, row.muzzle, 0.0, p.drawAngle);
    const double y = offsetY(p.y, row.muzzle, 0.0, p.drawAngle);
    if (fireBlocked(x, y, 8) || fireSuppressedNearPlayer(x, y)) return;
    for (int i = 0; i < row.shots; ++i) {
        double angle = p.drawAngle + (i - (row.shots - 1) / 2.0) * row.spread;
        double side = 0.0;
        if (row.fire == Fire::Pair) side = i == 0 ? -7.0 : 7.0;
        if (row.fire == Fire::Ring) angle = p.age * 7.0 + i * row.spread;
        fireBullet(row.shotKind, offsetX(p.x, row.muzzle, side, p.drawAngle),
                   offsetY(p.y, row.muzzle, side, p.drawAngle), row.shotSpeed, wrapAngleF(angle),
                   kShotMargin);
    }
    p.recoil = kRecoil;
    p.workInt1 = kFireImageFrames * kAnimatedImages;
}

constexpr BeamTiming kBeamTiming = {1.6, 0.0, 70, 90};

void runGun(EnemyPart& p) {
    const GunRow& row = *rowOf(p);
    attachToOwner(p);
    p.direction = p.drawAngle;
    applyRecoil(p);
    if (row.fire == Fire::Beam) {
        const bool ready =
            partFireReady(row.mix, p, row.intervalBase, row.phaseBase, p.rankAtSpawn);
        runBeamCarrier(p, kBeamTiming, ready && !fireBlocked(p.x, p.y, 8));
        if (p.workInt4 != kBeamIdle) p.fireTimer = 0;
        if (p.workInt4 == kBeamFiring && p.workInt2 == 0)
            p.workInt1 = kFireImageFrames * kAnimatedImages;
    } else {
        if (row.turnRate > 0.0)
            p.drawAngle = turnToward(bearingToPlayer(p.x, p.y), p.drawAngle, row.turnRate);
        if (partFireReady(row.mix, p, row.intervalBase, row.phaseBase, p.rankAtSpawn)) fire(p, row);
    }
    // The firing flash runs through the gun's five columns.
    if (p.workInt1 > 0) p.workInt1 -= 1;
    const int32_t frame =
        p.workInt1 > 0 ? (kAnimatedImages - 1) - p.workInt1 / kFireImageFrames : 0;
    p.imageIndex = p.workInt3 + (frame < 0 ? 0 : frame);
}

// A wrecked gun stays on the hull, dark, until its ship goes.
void wreckGun(EnemyPart& p) {
    explodeSmall(kEffectLayer, true, true, p.x, p.y);
    p.imageIndex = kWreckedGun;
    p.hitClass = 0;
    p.workInt4 = kBeamIdle;
    p.state = kStateDying;
}

void gun(EnemyPart& p) {
    if (p.state == kStateSpawned) setUpGun(p);
    if (p.state == kStateActive) runGun(p);
    const Enemy* owner = partOwner(p);
    if (p.state == kStateDestroyed) {
        if (owner != nullptr && owner->state == kStateActive) {
            wreckGun(p);
        } else {
            explodeSmall(kEffectLayer, true, false, p.x, p.y);
            p.state = kStateFree;
        }
    }
    if (p.state == kStateDying) {
        attachToOwner(p);
        if (owner == nullptr || owner->state != kStateActive) p.state = kStateFree;
    }
}

// Pod fields: opening flag in workShort, its frame count in workInt1, mines sown in workInt2.
void runPod(EnemyPart& p) {
    attachToOwner(p);
    p.workInt1 += 1;
    if (p.workShort == 0 && partFireReady(30, p, 150, 60, p.rankAtSpawn) &&
        !fireBlocked(p.x, p.y, 16)) {
        p.workShort = 1;
        p.workInt2 = 0;
    }
    const int32_t bound = p.workShort == 1 ? kPodOpen : kPodClosed;
    if (p.workInt1 % 3 == 0 && p.imageIndex != bound) p.imageIndex += p.imageIndex < bound ? 1 : -1;
    if (p.workShort == 0 || p.imageIndex != kPodOpen || p.workInt1 % 24 != 0) return;
    spawnChildEnemy(kMineCode, p.x, p.y, 512, 8);
    p.workInt2 += 1;
    if (p.workInt2 >= 2) p.workShort = 0;
}

}  // namespace

void stage7BattleshipTurret(EnemyPart& p) {
    gun(p);
}

void stage7HeavyTurret(EnemyPart& p) {
    gun(p);
}

// The mine pod: opens, sows two mines and closes again; shot open it stays a wreck.
void stage7MissilePod(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        setPartHitPoints(p.rankAtSpawn, p, kPodHitPointBase);
        const HitCircle circle[] = {{14, 0, 0}};
        setHitCircles(p, circle);
        p.hitClass = 3;
        p.ownHitPoints = 1;
        p.visibleMargin = 32.0;
        p.imageIndex = kPodClosed;
        p.state = kStateActive;
    }
    const Enemy* owner = partOwner(p);
    if (p.state == kStateActive) {
        runPod(p);
        if (owner != nullptr) p.drawAngle = owner->drawAngle;
    } else if (p.state == kStateDestroyed) {
        explodeSmall(kEffectLayer, true, false, p.x, p.y);
        p.imageIndex = kPodWrecked;
        p.hitClass = 0;
        p.state = owner != nullptr && owner->state == kStateActive ? kStateDying : kStateFree;
    } else if (p.state == kStateDying) {
        attachToOwner(p);
        if (owner == nullptr || owner->state != kStateActive) p.state = kStateFree;
    }
}
