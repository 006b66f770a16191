// The ground gun emplacement, fixed to the map: a plain aimed gun, or a rail gun with the aiming
// line that shows the player where it will fire. The mount turns with its gun.
#include <span>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/ground_movement.h"
#include "enemies/kinds/kind_build.h"
#include "enemies/kinds/kind_routines.h"
#include "shell/game_globals.h"

namespace {

using enum PartList;

constexpr int32_t kGunKind = 2;
constexpr int16_t kGunEntry = 0;
constexpr int16_t kAimingLineEntry = 0;
constexpr int16_t kHeldState = 4;

struct EmplacementBuild {
    int32_t hitPointBase;
    HitCircle circle;
    std::span<const Fitting> fittings;  // the gun first
};

constexpr Fitting kPlainGun[] = {{Over, kGunEntry, kGunKind, 0, 0.0, 0.0}};
// The rail gun's aiming line lies on the ground under the mount.
constexpr Fitting kRailGun[] = {
    {Over, kGunEntry, kGunKind, 2, 0.0, 0.0},
    {Under, kAimingLineEntry, kGunKind, 4, 540.0, 0.0},
};

// Any non-zero event number is the rail gun.
constexpr EmplacementBuild kEmplacements[] = {
    {160, {26, 0, 0}, kPlainGun},
    {240, {32, 0, 0}, kRailGun},
};

bool hasRailGun(const Enemy& e) {
    return e.imageIndex != 0;
}

void setUp(Enemy& e) {
    const int16_t variant = e.imageIndex != 0 ? 1 : 0;
    const EmplacementBuild& b = kEmplacements[variant];
    setUpBody(e, b.hitPointBase, {&b.circle, 1}, 32, 64);
    e.imageIndex = variant;
    e.hitClass = 3;
    e.ignoreTerrain = 1;
    // It covers four map cells: its own and the three right of and below it.
    placeOnGround(e.visibleMargin, 16.0, e);
    addFittings(e, b.fittings, e.drawAngle);
}

// The mount and the aiming line follow the gun's aim and charge.
void followGun(Enemy& e) {
    const EnemyPart* gun = fittedPart(e, Over, kGunEntry);
    if (gun != nullptr) {
        e.drawAngle = static_cast<int16_t>(gun->drawAngle);
        EnemyPart* line = hasRailGun(e) ? fittedPart(e, Under, kAimingLineEntry) : nullptr;
        if (line != nullptr) {
            line->drawAngle = gun->drawAngle;
            line->workShort = gun->workShort;
            line->workInt1 = gun->workInt1;
        }
    }
    e.x += game.map.scrollSpeed;
}

}  // namespace

void updateGunEmplacement(Enemy& e) {
    if (e.state == 1) {
        setUp(e);
    } else if (e.state == 2) {
        followGun(e);
    } else if (e.state == 3) {
        explodeOnGround(e, GroundBlast::Small, 0, true);
    } else if (e.state == kHeldState) {
        e.state = 0;
    }
}
