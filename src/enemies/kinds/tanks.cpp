// Tanks: they ride the map standing until they come within reach, then crawl along the path
// cells and fire through the guns and hatches on their hulls. The star-gun tank, and the heavy
// tank in its early and late builds.
#include <span>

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
    std::span<const HitCircle> circles;
    int16_t visibleMargin, removeMargin;
    int16_t shadowOffset;
    double startsBelowX;  // it stands until it comes this far in
    std::span<const Fitting> fittings;
};

constexpr double kCruise = 0.8;
constexpr double kTurning = 0.2;

constexpr HitCircle kStarGunTankHull[] = {
    {54, 0, 0}, {14, 44, 40}, {14, 44, -40}, {14, -44, 40}, {14, -44, -40}};
constexpr Fitting kStarGunTankParts[] = {{Over, 0, 4, 4, 0.0, 0.0}, {Over, 1, 4, 0, 0.0, 0.0}};

// Both builds of the heavy tank share the hull.
constexpr HitCircle kHeavyTankHull[] = {{61, -26, 0}, {52, 32, 0}, {20, 67, 33}, {20, 67, -33}};
constexpr Fitting kHeavyTankParts[] = {
    {Over, 0, 5, 4, -56.0, -40.0}, {Over, 1, 5, 4, -56.0, 40.0}, {Over, 2, 5, 0, -16.0, 0.0}};
// The late build has sliding side guns under the hull and a turret on top.
constexpr Fitting kLateHeavyTankParts[] = {
    {Under, 0, 5, 0, -54.0, -32.0}, {Under, 1, 5, 0, -54.0, 32.0}, {Over, 0, 5, 1, 0.0, 0.0}};

// Hit-point base, hull, margins, shadow offset, where it starts, parts.
constexpr TankBuild kStarGunTank = {480, kStarGunTankHull, 64, 128, 4, 220.0, kStarGunTankParts};
constexpr TankBuild kHeavyTank = {2000, kHeavyTankHull, 96, 192, 6, 260.0, kHeavyTankParts};
constexpr TankBuild kLateHeavyTank = {2000, kHeavyTankHull, 96, 192, 6, 260.0,
                                      kLateHeavyTankParts};

// The star-gun tank's parts: the star gun under its hatch.
constexpr int16_t kStarGunEntry = 0;
constexpr int16_t kHatchEntry = 1;

void setUp(Enemy& e, const TankBuild& b) {
    setUpBody(e, b.hitPointBase, b.circles, b.visibleMargin, b.removeMargin);
    e.imageIndex = 0;
    e.hitClass = 3;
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
