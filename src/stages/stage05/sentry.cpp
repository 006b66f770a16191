// The hover sentry: a heavy rotor platform of the yard's guard. It either drops in, parks over
// the tracks for three volleys and backs away up the line, or sweeps across the field in a
// wide curve. Its turret fires fans of rail slugs at the ship, which flashes as it fires and
// folds away once the sentry leaves.
#include <iterator>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/kind_build.h"
#include "enemies/part_operations.h"
#include "stages/stage05/stage05.h"
#include "stages/stage05/stage05_kit.h"
#include "stages/stage_rules.h"
#include "world/math/angles.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"

namespace {

constexpr int32_t kSentryGunKind = 27;
constexpr int32_t kGunIdle = 0;
constexpr int32_t kGunFiring = 1;
constexpr int32_t kGunFolded = 2;
constexpr int32_t kFlashFrames = 6;
constexpr int32_t kHitPointBase = 260;
constexpr HitCircle kCircles[] = {{30, 0, 0}};
constexpr int32_t kTowardShip = 512;
constexpr double kEntrySpeed = 3.2;
constexpr int16_t kEffectLayer = 2;
constexpr int16_t kMediumBlast = 1;

constexpr double kSlugSpeed = 2.2;
constexpr double kFanSpread = 32.0;
constexpr double kMuzzle = 26.0;

// How a sentry of each variant flies: parking ones stop at parkX, keep their place for
// `volleys` volleys and back away; sweeping ones turn toward sweepTo once past turnBelowX.
struct SentryFlight {
    bool parks;
    double parkX;
    int32_t volleys;
    double turnBelowX;
    double sweepTo;
    int fanCount;
};
constexpr SentryFlight kFlights[] = {
    {true, 150.0, 3, 0.0, 0.0, 3},
    {false, 0.0, 0, 240.0, 256.0, 2},
    {false, 0.0, 0, 240.0, 768.0, 2},
};
constexpr double kParkBrake = 0.08;
constexpr double kBackAwaySpeed = -2.0;
constexpr double kBackAwayStep = 0.04;
constexpr double kSweepTurn = 1.2;

// Sentry fields: its variant in workShort2, volleys fired in workInt1, 1 in workInt3 once it
// leaves.
const SentryFlight& flightOf(const Enemy& e) {
    const int16_t v = e.workShort2;
    return kFlights[v >= 0 && v < static_cast<int16_t>(std::size(kFlights)) ? v : 0];
}

void setUp(Enemy& e) {
    e.workShort2 = e.imageIndex;
    e.imageIndex = 0;
    placeAtMapEdge(64.0, e);
    setUpBody(e, kHitPointBase, kCircles, 64, 128);
    castFlyingShadow(e);
    e.direction = kTowardShip;
    e.drawAngle = kTowardShip;
    e.speed = kEntrySpeed;
    const PartPlacement gun[] = {
        {PartList::Over, 0, kSentryGunKind, kGunIdle, 0, 0, kTowardShip, kOnOwner}};
    addPartsFromTable(e, gun);
}

void fly(Enemy& e) {
    const SentryFlight& f = flightOf(e);
    if (f.parks) {
        if (e.workInt1 >= f.volleys) e.workInt3 = 1;
        if (e.workInt3 == 1)
            e.speed = approach(e.speed, kBackAwayStep, kBackAwaySpeed);
        else if (e.x < f.parkX)
            e.speed = approach(e.speed, kParkBrake, 0.0);
    } else if (e.x < f.turnBelowX) {
        e.direction = turnToward(f.sweepTo, e.direction, kSweepTurn);
        e.drawAngle = static_cast<int16_t>(angleIndex(e.direction));
    }
    moveByHeading(e);
}

// The sentry's gun: fans of slugs while the sentry is on station or sweeping; it counts the
// volleys for its sentry, which leaves after enough of them.
void runGun(EnemyPart& p) {
    attachToOwner(p);
    Enemy* sentry = partOwner(p);
    if (sentry == nullptr) return;
    if (sentry->workInt3 == 1) {
        p.imageIndex = kGunFolded;
        return;
    }
    p.direction = turnToward(bearingToShip(p.x, p.y), p.direction, 3.0);
    p.drawAngle = wrapAngleF(p.direction);
    if (p.workInt1 > 0 && --p.workInt1 == 0) p.imageIndex = kGunIdle;
    const double mx = offsetX(p.x, kMuzzle, 0.0, p.direction);
    const double my = offsetY(p.y, kMuzzle, 0.0, p.direction);
    if (!muzzleClear(mx, my)) {
        p.fireTimer = 0;
        return;
    }
    if (!partFireReady(70, p, 90, 30, p.rankAtSpawn)) return;
    fireFan(kRailSlugKind, mx, my, kSlugSpeed, p.direction, flightOf(*sentry).fanCount, kFanSpread);
    p.imageIndex = kGunFiring;
    p.workInt1 = kFlashFrames;
    sentry->workInt1 += 1;
}

}  // namespace

void stage5Sentry(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUp(e);
    } else if (e.state == kStateActive) {
        fly(e);
    } else if (e.state == kStateDestroyed) {
        destroyEnemyWithDebris(kEffectLayer, e, kMediumBlast);
    }
}

void stage5SentryGun(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 40;
        p.hitClass = 0;
        p.imageIndex = kGunIdle;
        p.state = kStateActive;
    } else if (p.state == kStateActive) {
        runGun(p);
    } else {
        p.state = kStateFree;
    }
}
