// Fighters that rush in, brake once they are deep in the field or past the player, and back away
// again facing the player: the heavy fighter, which opens up and fires fans of pairs while it
// backs off, and the small fighter, which fires aimed shots on its way in.
#include <initializer_list>
#include <span>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/kinds/kind_build.h"
#include "enemies/kinds/kind_routines.h"
#include "shell/game_globals.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"
#include "world/scoring/balance_formulas.h"

namespace {

enum RetreatPhase : int32_t { kRushingIn = 0, kBraking = 1, kBackingAway = 2 };

constexpr double kBackingSpeed = 4.8;
constexpr int16_t kLastImage = 5;
// Past the player it brakes only once it is this far into the field.
constexpr double kBrakePastPlayerBelowX = 310.0;

struct RetreatBuild {
    int32_t hitPointBase;
    std::span<const HitCircle> circles;
    int16_t visibleMargin, removeMargin;
    double entrySpeed;
    bool entersAtPlayer;  // else it enters flying straight toward the player's side
    double brakeBelowX, brakeStep;
    int32_t imageStepEvery;  // frames per image step once braking
    bool noseTurnsToPlayerSide;
    std::span<const Fitting> exhausts;
    void (*fire)(Enemy&);
    void (*explode)(const Enemy&);
};

// Four pairs fanning wider each time, while it backs off.
void fireHeavyPairs(Enemy& e) {
    if (e.phase != kBackingAway || e.workInt1 >= 4) return;
    if (!enemyFireReady(4, 100, e, 2, e.rankAtSpawn)) return;
    const int32_t spread = 48 * e.workInt1;
    for (const int side : {-1, 1}) {
        const double x = e.x - 14.0;
        const double y = e.y + 4.0 * side;
        if (!fireBlocked(x, y, 8)) fireBullet(13, x, y, 2.4, 512 - side * spread, 64);
    }
    e.workInt1 += 1;
}

// Aimed shots on the way in, never more than 128 off its nose.
void fireSmallShot(Enemy& e) {
    if (e.phase != kRushingIn || !enemyFireReady(5, 50, e, 3, e.rankAtSpawn)) return;
    const double x = offsetX(e.x, 9.0, 0.0, e.drawAngle);
    const double y = offsetY(e.y, 9.0, 0.0, e.drawAngle);
    if (fireBlocked(x, y, 8)) return;
    const int16_t aim = aimAngle(x, y, game.ship.playerX, game.ship.playerY);
    fireBullet(4, x, y, 4.0, clampAngleToArc(aim, e.drawAngle, 896, 128), 64);
}

void explodeHeavy(const Enemy& e) {
    explodeMediumSmall(2, true, e.x, e.y);
}

void explodeSmallCraft(const Enemy& e) {
    explodeSmall(2, true, false, e.x, e.y);
}

// The small fighter's one flame is smaller still.
constexpr Fitting kSmallExhaust[] = {{PartList::Under, 0, kExhaustFlameKind, 20, 0.0, 0.0}};

constexpr HitCircle kHeavyCircles[] = {{22, 0, 0},  {14, -24, -37}, {14, -24, 37}, {17, 1, -35},
                                       {17, 1, 35}, {17, 26, -35},  {17, 26, 35}};

constexpr HitCircle kSmallCircle[] = {{15, 0, 0}};

constexpr RetreatBuild kHeavyFighter = {
    .hitPointBase = 310,
    .circles = kHeavyCircles,
    .visibleMargin = 64,
    .removeMargin = 128,
    .entrySpeed = 8.0,
    .entersAtPlayer = false,
    .brakeBelowX = 240.0,
    .brakeStep = 0.2,
    .imageStepEvery = 4,
    .noseTurnsToPlayerSide = false,
    .exhausts = kTwinSmallExhausts,
    .fire = &fireHeavyPairs,
    .explode = &explodeHeavy,
};

constexpr RetreatBuild kSmallFighter = {
    .hitPointBase = kOneHitPoint,
    .circles = kSmallCircle,
    .visibleMargin = 16,
    .removeMargin = 32,
    .entrySpeed = 4.8,
    .entersAtPlayer = true,
    .brakeBelowX = 180.0,
    .brakeStep = 0.1,
    .imageStepEvery = 8,
    .noseTurnsToPlayerSide = true,
    .exhausts = kSmallExhaust,
    .fire = &fireSmallShot,
    .explode = &explodeSmallCraft,
};

const RetreatBuild& buildOf(const Enemy& e) {
    return e.kind == 14 ? kHeavyFighter : kSmallFighter;
}

void setUp(Enemy& e, const RetreatBuild& b) {
    setUpBody(e, b.hitPointBase, b.circles, b.visibleMargin, b.removeMargin);
    placeAtMapEdgeInView(b.visibleMargin, e);
    castFlyingShadow(e);
    e.imageIndex = 0;
    // The spawn bearing, kept for the course it backs away on.
    e.workInt2 = b.entersAtPlayer ? aimAngle(e.x, e.y, game.ship.playerX, game.ship.playerY) : 512;
    e.direction = e.workInt2;
    e.drawAngle = static_cast<int16_t>(e.workInt2);
    e.speed = b.entrySpeed;
    addFittings(e, b.exhausts, 512);
}

bool shouldBrake(const Enemy& e, const RetreatBuild& b) {
    const bool pastPlayer = e.x < game.ship.playerX && e.x < kBrakePastPlayerBelowX;
    return e.x < b.brakeBelowX || pastPlayer;
}

void fly(Enemy& e, const RetreatBuild& b) {
    moveByHeading(e);
    if (e.phase == kRushingIn && shouldBrake(e, b)) e.phase = kBraking;
    // It backs away on the spawn course mirrored across the field's long axis.
    const double backCourse = 512 - e.workInt2;
    if (e.phase == kBraking) {
        e.speed = approach(e.speed, b.brakeStep, 0.0);
        if (e.speed == 0.0) {
            e.direction = wrapAngleF(backCourse);
            e.fireTimer = 0;
            e.phase = kBackingAway;
        }
    } else if (e.phase == kBackingAway) {
        e.speed = approach(e.speed, fireRate(0.2, 100, e.rankAtSpawn), kBackingSpeed);
    }
    if (e.phase != kRushingIn) {
        if (e.age % b.imageStepEvery == 0 && e.imageIndex < kLastImage) e.imageIndex += 1;
        if (b.noseTurnsToPlayerSide)
            e.drawAngle = static_cast<int16_t>(turnToward(backCourse + 512, e.drawAngle, 8.0));
    }
    b.fire(e);
}

}  // namespace

void updateRetreatingFighter(Enemy& e) {
    const RetreatBuild& b = buildOf(e);
    if (e.state == 1) {
        setUp(e, b);
    } else if (e.state == 2) {
        fly(e, b);
    } else if (e.state == 3) {
        b.explode(e);
        e.state = 0;
    }
}
