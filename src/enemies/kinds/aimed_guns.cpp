// Guns that track the player and fire as soon as they point at the player with a clear way:
// the vehicle turrets (whose large covers are blown off a badly hurt vehicle), the
// emplacement guns and the swooper's gun. The emplacement's rail gun, its aiming line and the
// vehicle's mortar live with their families; images no family claims only follow the owner.
#include <span>

#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/kind_routines.h"
#include "enemies/kinds/part_families.h"
#include "enemies/kinds/part_gun_steps.h"
#include "enemies/part_operations.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/local_offset.h"

namespace {

// Turret families: part kinds 0 and 18 share one, 2 and 17 another.
enum class Mount : uint8_t { Vehicle, Emplacement, SmallVehicle };

// Besides pointing at the player, at the muzzle:
constexpr uint8_t kAllTests = kNearPlayer | kNearEdge | kUnderTerrain;
constexpr uint8_t kOpenTests = kNearPlayer | kNearEdge;
// Guns that fire more than one shot at a time: from points of the gun's frame, spread about
// the aim. The others fire one shot from the muzzle straight along the aim.
constexpr ShotPoint kFan33[] = {{25, -18, -80}, {25, 18, 80}, {33, 0, 0}};
constexpr ShotPoint kTwin26[] = {{26, -8, 0}, {26, 8, 0}};
constexpr ShotPoint kFan11[] = {{11, -5, -12}, {11, 5, 12}, {11, 0, 0}};

struct AimedGun {
    Mount mount;
    int32_t image;
    double muzzle;  // the test point, this far ahead along the aim
    uint8_t tests;  // made at the muzzle
    int32_t mix;
    int32_t interval;
    int32_t phase;
    int32_t bulletKind;
    double speed;
    double turnRate;
    double recoil;
    std::span<const ShotPoint> spread = {};
};

constexpr AimedGun kAimedGuns[] = {
    {Mount::Vehicle, 0, 28, kAllTests, 0, 40, 12, 1, 4.0, 4.8, 4},
    {Mount::Vehicle, 1, 36, kAllTests, 0, 32, 12, 2, 6.4, 4.8, 4},
    {Mount::Vehicle, 6, 12, kAllTests, 1000, 48, 12, 1, 3.3, 4.0, 4},
    {Mount::Vehicle, 7, 33, kAllTests, 0, 40, 12, 1, 3.3, 4.8, 4, kFan33},
    {Mount::Emplacement, 0, 30, kOpenTests, 0, 40, 20, 2, 4.0, 4.8, 4},
    {Mount::Emplacement, 1, 18, kNearEdge, 50, 10, 6, 13, 2.5, 4.8, 0},
    {Mount::SmallVehicle, 0, 12, kAllTests, 1000, 40, 20, 1, 4.0, 4.8, 4},
    {Mount::SmallVehicle, 1, 26, kAllTests, 1000, 48, 24, 2, 5.6, 4.8, 4, kTwin26},
    {Mount::SmallVehicle, 2, 11, kAllTests, 1000, 24, 12, 1, 3.1, 4.8, 4, kFan11},
};

constexpr int32_t kRailGunImage = 2;
constexpr int32_t kFirstAimingLineImage = 3;
constexpr int32_t kLastAimingLineImage = 5;

const AimedGun* aimedGun(Mount mount, int32_t image) {
    for (const AimedGun& gun : kAimedGuns) {
        if (gun.mount == mount && gun.image == image) return &gun;
    }
    return nullptr;
}

// Held fire restarts the interval, so the next shot comes a full interval after the way is
// clear.
void aimAndFire(EnemyPart& p, const AimedGun& gun) {
    const int16_t aim = bearingToPlayer(p.x, p.y);
    const double muzzleX = offsetX(p.x, gun.muzzle, 0.0, p.direction);
    const double muzzleY = offsetY(p.y, gun.muzzle, 0.0, p.direction);
    if (offAim(aim, p.direction) || gunHeld(gun.tests, muzzleX, muzzleY)) {
        p.fireTimer = 0;
    } else if (partFireReady(gun.mix, p, gun.interval, gun.phase, p.rankAtSpawn)) {
        const ShotPoint muzzle = {gun.muzzle, 0.0, 0.0};
        const std::span<const ShotPoint> shots =
            gun.spread.empty() ? std::span(&muzzle, 1) : gun.spread;
        for (const ShotPoint& shot : shots)
            fireFromPart(p, shot, p.direction, gun.bulletKind, gun.speed);
        if (gun.recoil > 0.0) p.recoil = gun.recoil;
    }
    p.direction = turnToward(aim, p.direction, gun.turnRate);
    p.drawAngle = wrapAngleF(p.direction);
}

// The large turret covers do not survive a vehicle that has lost half its hit points.
bool blownOff(EnemyPart& p) {
    const Enemy* owner = partOwner(p);
    const bool cover = p.imageIndex == 0 || p.imageIndex == 1;
    if (owner == nullptr || !cover || owner->hitPoints >= owner->maxHitPoints / 2) return false;
    explodeSmall(0, true, true, p.x, p.y);
    p.state = 3;
    return true;
}

void updateTurret(EnemyPart& p, Mount mount) {
    if (!activatePart(p, 34.0)) return;
    attachToOwner(p);
    applyRecoil(p);
    if (ownerWaits(p) || blownOff(p)) return;
    if (mount == Mount::Vehicle && isMortarImage(p.imageIndex)) {
        runMortar(p);
    } else if (const AimedGun* gun = aimedGun(mount, p.imageIndex)) {
        aimAndFire(p, *gun);
    }
}

}  // namespace

void updateVehicleTurret(EnemyPart& p) {
    updateTurret(p, p.kind == 8 ? Mount::SmallVehicle : Mount::Vehicle);
}

void updateEmplacementGun(EnemyPart& p) {
    if (p.imageIndex >= kFirstAimingLineImage && p.imageIndex <= kLastAimingLineImage) {
        updateAimingLine(p);
        return;
    }
    if (!activatePart(p, 32.0)) return;
    attachToOwner(p);
    applyRecoil(p);
    if (p.imageIndex == kRailGunImage) {
        runRailGun(p);
    } else if (const AimedGun* gun = aimedGun(Mount::Emplacement, p.imageIndex)) {
        aimAndFire(p, *gun);
    }
}
