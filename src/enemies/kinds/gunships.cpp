// The gunship: it flies in from the right in three legs, hovering after each while its gun pods
// swing out and it fires two fans at the player, and leaves after the third. The late build is
// larger, tougher, and carries a row of guns of its own besides the pods.
#include <initializer_list>
#include <span>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/kinds/kind_build.h"
#include "enemies/kinds/kind_routines.h"
#include "shell/game_globals.h"
#include "world/math/angles.h"
#include "world/math/stepping.h"

namespace {

using enum PartList;

constexpr int32_t kPodKind = 3;
constexpr int32_t kGunKind = 3;
constexpr int32_t kFanShotKind = 5;
constexpr int32_t kLeavingPhase = 6;

// Hover frames are counted from 0; the pods, once they see the count reach the rank's fire
// interval, set it to 1000 and swing out, and the gunship fires and moves on at these marks.
constexpr int32_t kFireMark = 1031;
constexpr int32_t kMoveOnMark = 1063;

// It flies each leg until x falls below the leg's mark.
constexpr double kLegEnds[] = {290.0, 150.0, 10.0};
constexpr double kLegSpeed = 1.6;
constexpr double kHoverSpeed = 0.2;
constexpr double kLegEasing = 0.025;
constexpr double kLeavingSpeed = 5.6;
constexpr double kLeavingEasing = 0.05;

struct GunshipBuild {
    int32_t hitPointBase;
    HitCircle circles[3];  // a negative radius ends the list
    int16_t visibleMargin, removeMargin;
    std::span<const Fitting> fittings;
    double fanX, fanY;  // the two fans leave from (x + fanX, y -/+ fanY)
    double fanSpeed;
};

constexpr Fitting kGunshipFittings[] = {
    {Under, 0, kExhaustFlameKind, kLargeFlame, -42.0, -40.0},
    {Under, 1, kExhaustFlameKind, kLargeFlame, -42.0, 40.0},
    {Over, 0, kPodKind, 0, -16.0, -64.0},
    {Over, 1, kPodKind, 1, -16.0, 64.0},
};

// The late gunship's own guns fire in pairs, the pair's list entries sharing their timing.
constexpr Fitting kLateGunshipFittings[] = {
    {Under, 0, kExhaustFlameKind, kLargeFlame, -55.0, -66.0},
    {Under, 1, kExhaustFlameKind, kLargeFlame, -55.0, 66.0},
    {Over, 0, kPodKind, 0, 0.0, -48.0},
    {Over, 1, kPodKind, 1, 0.0, 48.0},
    {Over, 2, kGunKind, 2, 1.0, -36.0},
    {Over, 3, kGunKind, 2, 1.0, 36.0},
    {Over, 4, kGunKind, 2, -18.0, -36.0},
    {Over, 5, kGunKind, 2, -18.0, 36.0},
    {Over, 6, kGunKind, 2, -37.0, -36.0},
    {Over, 7, kGunKind, 2, -37.0, 36.0},
    {Over, 8, kGunKind, 2, -56.0, -36.0},
    {Over, 9, kGunKind, 2, -56.0, 36.0},
};

constexpr GunshipBuild kGunship = {
    .hitPointBase = 800,
    .circles = {{72, -14, 0}, {-1, 0, 0}, {-1, 0, 0}},
    .visibleMargin = 80,
    .removeMargin = 160,
    .fittings = kGunshipFittings,
    .fanX = -21.0,
    .fanY = 39.0,
    .fanSpeed = 3.0,
};

constexpr GunshipBuild kLateGunship = {
    .hitPointBase = 1200,
    .circles = {{24, 54, 0}, {57, -22, -28}, {57, -22, 28}},
    .visibleMargin = 96,
    .removeMargin = 192,
    .fittings = kLateGunshipFittings,
    .fanX = -16.0,
    .fanY = 60.0,
    .fanSpeed = 3.5,
};

void setUp(Enemy& e, const GunshipBuild& b) {
    setUpBody(e, b.hitPointBase, b.circles, b.visibleMargin, b.removeMargin);
    e.imageIndex = 0;
    placeAtMapEdge(b.visibleMargin, e);
    castFlyingShadow(e);
    e.direction = 512.0;
    e.drawAngle = 512;
    e.speed = kLegSpeed;
    addFittings(e, b.fittings, 512);
}

void fireFans(const Enemy& e, const GunshipBuild& b) {
    const ShipState& ship = game.ship;
    for (const double side : {-b.fanY, b.fanY}) {
        const double x = e.x + b.fanX;
        const double y = e.y + side;
        const int16_t aim = aimAngle(x, y, ship.playerX, ship.playerY);
        for (const int spread : {0, -70, 70, -140, 140})
            fireBullet(kFanShotKind, x, y, b.fanSpeed, aim + spread, 64);
    }
}

void nextPhase(Enemy& e) {
    e.phase += 1;
    e.workInt1 = 0;
}

void fly(Enemy& e, const GunshipBuild& b) {
    moveByHeading(e);
    if (e.phase >= kLeavingPhase) {
        e.speed = approach(e.speed, kLeavingEasing, kLeavingSpeed);
    } else if (e.phase % 2 == 0) {
        e.speed = approach(e.speed, kLegEasing, kLegSpeed);
        if (e.x < kLegEnds[e.phase / 2]) nextPhase(e);
    } else {
        e.speed = approach(e.speed, kLegEasing, kHoverSpeed);
        if (e.speed != kHoverSpeed) return;
        e.workInt1 += 1;
        if (e.workInt1 == kFireMark) fireFans(e, b);
        if (e.workInt1 >= kMoveOnMark) nextPhase(e);
    }
}

void runGunship(Enemy& e, const GunshipBuild& b) {
    if (e.state == 1) {
        setUp(e, b);
    } else if (e.state == 2) {
        fly(e, b);
    } else if (e.state == 3) {
        destroyEnemyWithDebris(1, e, 1);
    }
}

}  // namespace

void updateGunship(Enemy& e) {
    runGunship(e, kGunship);
}

void updateLateGunship(Enemy& e) {
    runGunship(e, kLateGunship);
}
