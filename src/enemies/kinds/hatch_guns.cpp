// Guns behind hatches, whose image shows how far the hatch is open: the vehicle's mortar,
// which lobs a 3 x 3 grid of shots along one aim; the tank's hatch, which opens for the star
// gun beneath it to turn and fire three rings; and the heavy tank's main hatch, which fires
// three widening volleys at the aim it kept when it opened.
#include <cmath>
#include <iterator>

#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/kind_routines.h"
#include "enemies/kinds/part_families.h"
#include "enemies/kinds/part_gun_steps.h"
#include "enemies/part_operations.h"
#include "world/math/angles.h"
#include "world/math/trig_tables.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int16_t kShotMargin = 64;
constexpr uint8_t kHatchTests = kNearPlayer | kNearEdge;

// Mortar: images 2 (closed) to 5 (open); nine shots, one every third frame.
constexpr int32_t kMortarClosed = 2;
constexpr int32_t kMortarOpen = 5;
constexpr int32_t kMortarShots = 9;
constexpr double kMortarSpacing = 11.0;

// Hatches of the tanks: images 0 (closed) to 3 (open), one step every fourth frame.
constexpr int32_t kHatchClosed = 0;
constexpr int32_t kHatchOpen = 3;
constexpr int32_t kHatchStep = 4;
constexpr int16_t kHatchOpenSignal = 100;  // the tank hands this on to its star gun
constexpr int32_t kTankHatchClosesFrom = 8;
constexpr int32_t kGunBesideHatchImage = 4;
constexpr int32_t kRings = 3;
constexpr int32_t kRingRays = 8;
constexpr double kRingTurn = 64.0;

struct Volley {
    double speed;
    int count;
    double turns[3];
};
constexpr Volley kVolleys[] = {{4.4, 1, {0}}, {4.0, 2, {-64, 64}}, {3.6, 3, {0, -128, 128}}};
constexpr int32_t kVolleysFrom = 8;  // counts after the hatch is open

// Outside a burst a hatch counts frames in workInt3 and closes on its beat from `closesFrom`.
void closeHatch(EnemyPart& p, int32_t closesFrom, int32_t step, int32_t closed) {
    p.workInt3 += 1;
    if (p.workInt3 >= closesFrom) stepHatch(p, p.workInt3, step, closed);
}

// The tank hatch's burst lasts until its owner reports the star gun's rings; it rests at the
// open signal meanwhile.
void runTankHatch(EnemyPart& p) {
    const bool held = gunHeld(kHatchTests, p.x, p.y);
    if (held) p.fireTimer = 0;
    const bool ready = partFireReady(60, p, 113, 20, p.rankAtSpawn);
    const Burst burst = stepBurst(p, ready, held);
    if (burst == Burst::Idle) {
        closeHatch(p, kTankHatchClosesFrom, kHatchStep, kHatchClosed);
        return;
    }
    if (burst == Burst::Started) p.workInt3 = 0;
    if (p.workShort < kHatchOpenSignal) {
        if (stepHatch(p, p.workShort, kHatchStep, kHatchOpen)) p.workShort = kHatchOpenSignal;
        return;
    }
    p.workShort = kHatchOpenSignal;
    const Enemy* owner = partOwner(p);
    if (owner != nullptr && owner->phase >= kRings) p.workShort = 0;
}

// Rays from an upright ellipse around the gun, three bullets on each.
void fireRing(const EnemyPart& p) {
    for (int ray = 0; ray < kRingRays; ++ray) {
        const double angle = p.drawAngle + ray * 128;
        const int16_t unit = wrapAngle(static_cast<int16_t>(angle));
        const double x = p.x + 8.0 * cosTable[unit];
        const double y = p.y + 38.0 * sinTable[unit];
        fireBullet(4, x, y, 2.6, angle, kShotMargin);
        fireBullet(4, x, y, 2.8, angle, kShotMargin);
        fireBullet(5, x, y, 3.0, angle, kShotMargin);
    }
}

// The star gun counts its rings in workShort and turns to the angle of the next one in
// workInt2; its owner relays the hatch's workShort.
void runStarGun(EnemyPart& p) {
    const Enemy* owner = partOwner(p);
    if (owner == nullptr) return;
    if (owner->workShort == 0) {
        p.drawAngle = 0.0;
        p.workShort = 0;
        p.workInt1 = 0;
        p.workInt2 = static_cast<int32_t>(kRingTurn);
        return;
    }
    if (owner->workShort < kHatchOpenSignal) return;
    const double turn = fireRate(16, 0, p.rankAtSpawn);
    if (std::fabs(angleDeltaF(p.workInt2, p.drawAngle)) > turn) {
        p.drawAngle = turnToward(p.workInt2, p.drawAngle, turn);
        return;
    }
    p.drawAngle = wrapAngleF(p.workInt2);
    p.workInt1 += 1;
    if (p.workInt1 != fireInterval(8, 60, p.rankAtSpawn) || p.workShort >= kRings) return;
    fireRing(p);
    p.workInt1 = 0;
    p.workInt2 += static_cast<int32_t>(kRingTurn);
    p.workShort += 1;
}

// The heavy tank's hatch keeps the aim it had when it opened (direction) for all three volleys.
void runHeavyTankHatch(EnemyPart& p) {
    const bool held = gunHeld(kHatchTests, p.x, p.y);
    const bool ready = partFireReady(75, p, 80, 30, p.rankAtSpawn);
    const Burst burst = stepBurst(p, ready, held);
    if (burst == Burst::Idle) {
        closeHatch(p, 0, kHatchStep, kHatchClosed);
        p.direction = bearingToPlayer(p.x, p.y);
        return;
    }
    if (burst == Burst::Started) p.workInt1 = p.workInt2 = p.workInt3 = 0;
    if (!stepHatch(p, p.workShort, kHatchStep, kHatchOpen)) return;
    p.workInt1 += 1;
    if (p.workInt1 <= kVolleysFrom || p.workInt1 % fireInterval(4, 75, p.rankAtSpawn) != 0) return;
    const Volley& volley = kVolleys[p.workInt2];
    for (int i = 0; i < volley.count; ++i)
        fireBullet(4, p.x, p.y, volley.speed, p.direction + volley.turns[i], kShotMargin);
    p.workInt2 += 1;
    if (p.workInt2 >= static_cast<int32_t>(std::size(kVolleys))) p.workShort = 0;
}

bool isHatchImage(int32_t image) {
    return image >= kHatchClosed && image <= kHatchOpen;
}

}  // namespace

bool isMortarImage(int32_t image) {
    return image >= kMortarClosed && image <= kMortarOpen;
}

// The mortar never turns. workInt2 counts the closing and, once open, the beat of the shots;
// workInt3 counts the shots and workInt1 holds the aim taken when the hatch came fully open.
void runMortar(EnemyPart& p) {
    p.drawAngle = 0.0;
    const bool ready = partFireReady(50, p, 64, 16, p.rankAtSpawn);
    const bool held = gunHeld(kHatchTests | kUnderTerrain, p.x, p.y);
    if (stepBurst(p, ready, held) == Burst::Idle) {
        if (p.imageIndex > kMortarClosed) {
            p.workInt2 += 1;
            stepHatch(p, p.workInt2, 4, kMortarClosed);
        }
        return;
    }
    if (p.imageIndex < kMortarOpen) {
        if (stepHatch(p, p.workShort, 4, kMortarOpen)) {
            p.workInt1 = bearingToPlayer(p.x, p.y);
            p.workInt2 = p.workInt3 = 0;
        }
        return;
    }
    p.workInt2 += 1;
    if (p.workInt2 % 3 != 0) return;
    // Column by column across a 3 x 3 grid.
    const int32_t n = p.workInt3;
    const double x = p.x + kMortarSpacing * (n / 3 - 1);
    const double y = p.y + kMortarSpacing * (n % 3 - 1);
    fireBullet(4, x, y, 3.6, p.workInt1, kShotMargin);
    p.workInt3 += 1;
    if (p.workInt3 >= kMortarShots) p.workShort = 0;
}

namespace {

// The tanks carry a hatch (any image but 4, set to closed at set-up) beside a gun (image 4):
// the tank's star gun, the heavy tank's side guns.
struct HatchAndGun {
    double gunMargin;
    void (*runGun)(EnemyPart&);
    void (*runHatch)(EnemyPart&);
};

constexpr HatchAndGun kTankFittings = {16.0, &runStarGun, &runTankHatch};
constexpr HatchAndGun kHeavyTankFittings = {32.0, &runHeavyTankSideGun, &runHeavyTankHatch};

void updateHatchOrGun(EnemyPart& p, const HatchAndGun& fittings) {
    const bool gun = p.imageIndex == kGunBesideHatchImage;
    if (p.state == 1 && !gun) p.imageIndex = kHatchClosed;
    if (!activatePart(p, gun ? fittings.gunMargin : 32.0)) return;
    attachToOwner(p);
    applyRecoil(p);
    if (gun) {
        fittings.runGun(p);
    } else if (isHatchImage(p.imageIndex)) {
        fittings.runHatch(p);
    }
}

}  // namespace

void updateTankHatch(EnemyPart& p) {
    updateHatchOrGun(p, kTankFittings);
}

void updateHeavyTankGun(EnemyPart& p) {
    updateHatchOrGun(p, kHeavyTankFittings);
}
