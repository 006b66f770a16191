// Item carriers: a medal box on the ground and a zig-zagging carrier aircraft, which release
// the items the player collects when they are destroyed.
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/kinds/ground_movement.h"
#include "enemies/kinds/kind_build.h"
#include "enemies/kinds/kind_routines.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "world/effects/effects_explosions.h"
#include "world/effects/wrecks.h"
#include "world/math/stepping.h"
#include "world/scoring/items.h"

namespace {

constexpr int32_t kFittingKind = 1;
constexpr int32_t kBoxShadowImage = 1;
constexpr int32_t kTurretImage = 0;
constexpr int kLowItems = 1;  // medals lie under the airborne enemies
constexpr int kHighItems = 0;

enum ItemKind : int32_t {
    kBombItem = 6,
    kSmallMedal = 7,
    kLargeMedal = 8,
    kWeaponRecovery = 9,
};

// A carrier whose item is this takes it from the power-up cycle when it is destroyed.
constexpr int32_t kNextPowerUp = -1;

// Power-up colours in the order carriers release them: left RED, right RED, left GREEN, ...
constexpr int32_t kPowerUpCycle[] = {0, 3, 1, 4, 2, 5};
constexpr int16_t kPowerUpCycleLength = 6;

// The map's heading, in sixteenths of a turn, chooses what a carrier drops.
int32_t mapHeadingStep(const Enemy& e) {
    return e.drawAngle / 64;
}

void setUpMedalBox(Enemy& e) {
    constexpr HitCircle kBox{23, 0, 0};
    setUpBody(e, 64, {&kBox, 1}, 32, 64);
    e.hitClass = 3;
    e.shadowOffset = -1;
    placeOnGround(32.0, 0.0, e);
    e.workInt3 = mapHeadingStep(e) == 10 ? kLargeMedal : kSmallMedal;
    addPart(0, 0, e, kFittingKind, nullptr, kBoxShadowImage, 0.0, 0.0);
}

// The item a carrier aircraft's map heading fixes, or kNextPowerUp.
int32_t fixedCarrierItem(const Enemy& e) {
    const int32_t step = mapHeadingStep(e);
    if (step == 9) return kWeaponRecovery;
    if (step == 8 || step == 10 || step == 11) return kBombItem;
    return kNextPowerUp;
}

// A fixed item first; a life just lost brings the weapon recovery; otherwise the next colour.
int32_t carrierItem(const Enemy& e) {
    if (e.workInt3 != kNextPowerUp) return e.workInt3;
    GameValues& values = game.play.values;
    if (values.lifeLostMark == 1 && game.ship.deathTimer == 0) {
        values.lifeLostMark = 0;
        return kWeaponRecovery;
    }
    // The cycle comes back from save slots too; any value still picks a colour.
    const int16_t cycle =
        (values.itemCycle % kPowerUpCycleLength + kPowerUpCycleLength) % kPowerUpCycleLength;
    values.itemCycle = static_cast<int16_t>((cycle + 1) % kPowerUpCycleLength);
    return kPowerUpCycle[cycle];
}

// Its two turrets sit on the engine pods, over the flames.
constexpr HitCircle kCarrierHull[] = {{27, 21, -61}, {27, 21, 61}, {40, 8, 0}, {13, -43, 0}};
constexpr Fitting kCarrierParts[] = {
    {PartList::Under, 0, kExhaustFlameKind, kLargeFlame, 21.0, -60.0},
    {PartList::Under, 1, kExhaustFlameKind, kLargeFlame, 21.0, 60.0},
    {PartList::Over, 0, kFittingKind, kTurretImage, 21.0, -60.0},
    {PartList::Over, 1, kFittingKind, kTurretImage, 21.0, 60.0},
};

void setUpItemCarrier(Enemy& e) {
    setUpBody(e, 280, kCarrierHull, 96, 192);
    placeAtMapEdge(96.0, e);
    castFlyingShadow(e);
    e.workInt3 = fixedCarrierItem(e);
    if (!addFittings(e, kCarrierParts, 512)) return;
    e.drawAngle = 512;
    e.direction = e.y > 0.0 ? 640 : 384;
    e.speed = 2.2;
    e.workReal1 = e.y - 48.0;
    e.workReal2 = e.y + 48.0;
}

// Past a bound it brakes to a stop and takes the heading back across its band.
void zigZag(Enemy& e) {
    moveByHeading(e);
    if (e.phase == 0) {
        if (e.y < e.workReal1 && e.direction > 512) {
            e.workInt1 = 448;
            e.phase = 1;
        } else if (e.y > e.workReal2 && e.direction < 512) {
            e.workInt1 = 576;
            e.phase = 1;
        }
    }
    if (e.phase == 1) {
        e.speed = approach(e.speed, 0.05, 0.0);
        if (e.speed == 0.0) {
            e.direction = e.workInt1;
            e.phase = 0;
        }
    } else {
        e.speed = approach(e.speed, 0.05, 1.5);
    }
}

}  // namespace

void updateMedalBox(Enemy& e) {
    if (e.state == 1) {
        setUpMedalBox(e);
    } else if (e.state == 2) {
        e.x += game.map.scrollSpeed;
    } else if (e.state == 3) {
        explodeSmall(0, true, true, e.x, e.y);
        spawnWreck(0, e.x, e.y);
        spawnItem(e.x, e.y, kLowItems, e.workInt3);
        e.state = 0;
    }
}

void updateItemCarrier(Enemy& e) {
    if (e.state == 1) {
        setUpItemCarrier(e);
    } else if (e.state == 2) {
        zigZag(e);
    } else if (e.state == 3) {
        destroyEnemyWithDebris(1, e, 1);
        spawnItem(e.x, e.y, kHighItems, carrierItem(e));
    }
}
