// Tanks: they ride the map standing until they come within reach, then crawl along the path
// cells and fire through the guns and hatches on their hulls. The star-gun tank, and the heavy
// tank in its early and late builds.
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/ground_movement.h"
#include "enemies/kinds/kind_build.h"
#include "enemies/kinds/kind_routines.h"

namespace {

constexpr int32_t kStarGunTankKind = 6;

using enum PartList;

struct TankBuild {
    int32_t hitPointBase;
    HitCircle circles[5];  // a radius of -1 ends the list
    int16_t visibleMargin, removeMargin;
    int16_t shadowOffset;
    double startsBelowX;  // it stands until it comes this far in
    Fitting fittings[3];  // a part kind of -1 ends the list
};

constexpr double kCruise = 0.8;
constexpr double kTurning = 0.2;

constexpr TankBuild kStarGunTank = {
    .hitPointBase = 480,
    .circles = {{54, 0, 0}, {14, 44, 40}, {14, 44, -40}, {14, -44, 40}, {14, -44, -40}},
    .visibleMargin = 64,
    .removeMargin = 128,
    .shadowOffset = 4,
    .startsBelowX = 220.0,
    .fittings = {{Over, 0, 4, 4, 0.0, 0.0}, {Over, 1, 4, 0, 0.0, 0.0}, {Over, 0, -1, 0, 0, 0}},
};

constexpr TankBuild kHeavyTank = {
    .hitPointBase = 2000,
    .circles = {{61, -26, 0}, {52, 32, 0}, {20, 67, 33}, {20, 67, -33}, {-1, 0, 0}},
    .visibleMargin = 96,
    .removeMargin = 192,
    .shadowOffset = 6,
    .startsBelowX = 260.0,
    .fittings = {{Over, 0, 5, 4, -56.0, -40.0},
                 {Over, 1, 5, 4, -56.0, 40.0},
                 {Over, 2, 5, 0, -16.0, 0.0}},
};

// The late build has the same hull with sliding side guns under it and a turret on top.
constexpr TankBuild kLateHeavyTank = {
    .hitPointBase = 2000,
    .circles = {{61, -26, 0}, {52, 32, 0}, {20, 67, 33}, {20, 67, -33}, {-1, 0, 0}},
    .visibleMargin = 96,
    .removeMargin = 192,
    .shadowOffset = 6,
    .startsBelowX = 260.0,
    .fittings = {{Under, 0, 5, 0, -54.0, -32.0},
                 {Under, 1, 5, 0, -54.0, 32.0},
                 {Over, 0, 5, 1, 0.0, 0.0}},
};

// The star-gun tank's parts: the star gun under its hatch.
constexpr int16_t kStarGunEntry = 0;
constexpr int16_t kHatchEntry = 1;

void setUp(Enemy& e, const TankBuild& b) {
    e.state = 2;
    e.imageIndex = 0;
    e.hitClass = 3;
    setEnemyHitPoints(e.rankAtSpawn, e, b.hitPointBase);
    setHitCircles(e, b.circles);
    e.visibleMargin = b.visibleMargin;
    e.removeMargin = b.removeMargin;
    placeAtMapEdge(b.visibleMargin, e);
    e.shadowOffset = b.shadowOffset;
    e.shadowScale = 1.0;
    e.speed = 0.0;
    startOnPath(e);
    // Every part faces the player's side of the field.
    addFittings(e, b.fittings, 512);
}

// The hatch tells the star gun through the tank when it has opened, and the star gun tells the
// hatch how many rings it has fired.
void relayStarGun(Enemy& e) {
    const EnemyPart* starGun = fittedPart(e, Over, kStarGunEntry);
    const EnemyPart* hatch = fittedPart(e, Over, kHatchEntry);
    if (hatch != nullptr) e.workShort = hatch->workShort;
    if (starGun != nullptr) e.phase = starGun->workShort;
}

void crawl(Enemy& e, const TankBuild& b) {
    if (e.x < b.startsBelowX) e.workInt1 = 1;
    const bool started = e.workInt1 == 1;
    crawlAlongPath(e, started ? kCruise : 0.0, started ? kTurning : 0.0);
    if (e.kind == kStarGunTankKind) relayStarGun(e);
}

void runTank(Enemy& e, const TankBuild& b) {
    if (e.state == 1) {
        setUp(e, b);
    } else if (e.state == 2) {
        crawl(e, b);
    } else if (e.state == 3) {
        explodeOnGround(e, GroundBlast::Medium, 1, false);
    }
}

}  // namespace

void updateStarGunTank(Enemy& e) {
    runTank(e, kStarGunTank);
}

void updateHeavyTank(Enemy& e) {
    runTank(e, kHeavyTank);
}

void updateLateHeavyTank(Enemy& e) {
    runTank(e, kLateHeavyTank);
}
