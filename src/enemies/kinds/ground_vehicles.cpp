// Ground vehicles that drive along the map's path cells with a turret on top: the tracked
// vehicles of every stage in six variants, and the wheeled ones of the early stages in three
// sizes, which carry a fitting of the current stage behind them.
#include <cstddef>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/kinds/ground_movement.h"
#include "enemies/kinds/kind_build.h"
#include "enemies/kinds/kind_routines.h"
#include "enemies/part_operations.h"

namespace {

// The turret kinds of the tracked and the wheeled vehicles.
constexpr int32_t kTracked = 0;
constexpr int32_t kWheeled = 8;
constexpr int32_t kTrackKind = 23;
constexpr int32_t kStageFittingKind = 31;
constexpr int16_t kStageFittingEntry = 8;
constexpr double kTurningSpeed = 0.4;
constexpr int32_t kDugIn = 1;

// One variant of a vehicle: its image column, toughness, circles, margins, how it starts and
// cruises, what it carries and how it ends.
struct VehicleBuild {
    int32_t hitPointBase;
    HitCircle circles[2];
    int16_t visibleMargin, removeMargin;
    double startSpeed;  // at set-up, unless a start delay holds it
    double cruise;      // while the body points along the path
    int32_t turretKind;
    int32_t turretImage;
    double trackY;       // tracks either side at this distance; 0: no tracks
    int32_t trackParam;  // scale in percent x 100 + the tracks' first image column
    double fittingX;     // the stage's fitting this far behind; 0: none
    int32_t fittingParam;
    GroundBlast blast;
    bool digs = false;  // once under terrain it drives on by its margin and is gone
};

using enum GroundBlast;
constexpr GroundBlast MedSm = MediumSmall;

// The tracked vehicle's variants 0..5: small, large, small standing guard, the large mortar
// carrier, the small digger and the large three-way gun. The turret column matches the body.
// clang-format off
constexpr VehicleBuild kTrackedVehicles[] = {
    // hp   circles                     margins start cruise turret  img trackY param fitting
    {80,  {{19, -6, 0}, {19, 6, 0}}, 32, 64,  1.12, 1.12, kTracked, 0, 15, 6000, 0, 0, Small},
    {200, {{30, -6, 0}, {30, 6, 0}}, 48, 96,  1.6,  1.6,  kTracked, 1, 24, 9000, 0, 0, MedSm},
    {80,  {{19, -6, 0}, {19, 6, 0}}, 32, 64,  0.0,  0.0,  kTracked, 0, 15, 6000, 0, 0, Small},
    {280, {{30, -6, 0}, {30, 6, 0}}, 48, 96,  1.6,  1.6,  kTracked, 2, 24, 9000, 0, 0, MedSm},
    {48,  {{15, -3, 0}, {15, 3, 0}}, 32, 64,  1.6,  1.6,  kTracked, 6, 12, 4500, 0, 0, Small, true},
    {200, {{30, -6, 0}, {30, 6, 0}}, 48, 96,  1.6,  1.6,  kTracked, 7, 24, 9000, 0, 0, MedSm},
};

// The wheeled vehicle's three sizes.
constexpr VehicleBuild kWheeledVehicles[] = {
    {80,  {{15, -14, 0}, {15, 14, 0}}, 32, 64,  0.9, 1.12, kWheeled, 0, 0, 0, -26, 16, Small},
    {120, {{23, -20, 0}, {23, 17, 0}}, 48, 96,  0.9, 1.12, kWheeled, 1, 0, 0, -40, 28, Small},
    {240, {{31, -28, 0}, {32, 24, 0}}, 64, 128, 0.6, 1.12, kWheeled, 2, 0, 0, -57, 40, MedSm},
};
// clang-format on

// The map's event number picks the variant; one the vehicle does not have is variant 0.
template <size_t N>
int16_t variantOf(const Enemy& e, const VehicleBuild (&)[N]) {
    return e.imageIndex >= 0 && e.imageIndex < static_cast<int16_t>(N) ? e.imageIndex : 0;
}

const VehicleBuild& buildOf(const Enemy& e) {
    if (e.kind == 1) return kTrackedVehicles[variantOf(e, kTrackedVehicles)];
    return kWheeledVehicles[variantOf(e, kWheeledVehicles)];
}

// Tracks, the stage's fitting and the turret, as the variant has them; false when the part table
// was full (the vehicle has given up).
bool fitOut(Enemy& e, const VehicleBuild& b) {
    if (b.trackY != 0.0) {
        if (addPart(e.drawAngle, 0, e, kTrackKind, nullptr, b.trackParam, 0.0, -b.trackY) < 0)
            return false;
        if (addPart(e.drawAngle, 1, e, kTrackKind, nullptr, b.trackParam, 0.0, b.trackY) < 0)
            return false;
    }
    if (b.fittingX != 0.0 && addPart(e.drawAngle, kStageFittingEntry, e, kStageFittingKind, nullptr,
                                     b.fittingParam, b.fittingX, 0.0) < 0)
        return false;
    return addExtraPart(e.drawAngle, 0, e, b.turretKind, nullptr, b.turretImage, 0.0, 0.0) >= 0;
}

void setUp(Enemy& e) {
    const int16_t variant =
        e.kind == 1 ? variantOf(e, kTrackedVehicles) : variantOf(e, kWheeledVehicles);
    const VehicleBuild& b = buildOf(e);
    setUpBody(e, b.hitPointBase, b.circles, b.visibleMargin, b.removeMargin);
    e.imageIndex = variant;
    e.hitClass = 3;
    placeAtMapEdge(b.visibleMargin, e);
    e.shadowOffset = 2;
    e.shadowScale = 1.0;
    startOnPath(e);
    e.speed = e.workShort < 0 ? 0.0 : b.startSpeed;
    fitOut(e, b);
}

void drive(Enemy& e) {
    const VehicleBuild& b = buildOf(e);
    // A start delay set by its spawner holds it where it stands.
    if (e.workShort < 0) {
        e.workShort += 1;
        crawlAlongPath(e, 0.0, 0.0);
        return;
    }
    crawlAlongPath(e, b.cruise, b.cruise == 0.0 ? 0.0 : kTurningSpeed);
    if (!b.digs) return;
    // Once under the terrain it keeps digging, even where the terrain opens again.
    if (e.hitClass == 4) e.workInt1 = kDugIn;
    if (e.workInt1 != kDugIn) return;
    e.workReal3 += e.speed;
    if (e.workReal3 >= e.visibleMargin) e.state = 0;
}

}  // namespace

void updateGroundVehicle(Enemy& e) {
    if (e.state == 1) {
        setUp(e);
    } else if (e.state == 2) {
        drive(e);
    } else if (e.state == 3) {
        explodeOnGround(e, buildOf(e).blast, 0, false);
    }
}
