// The debris carriers: unseen, harmless bullets flung out of an explosion that drift with the
// map, brake and leave a trail of bursts behind them. Their speed picks how big the trail is;
// kind 15 is the flying wreckage of the explosion makers, kind 14 the crumbs of a wall.
#include <cmath>

#include "enemies/enemy_bullet.h"
#include "enemies/kinds/bullet_kinds.h"
#include "shell/game_globals.h"
#include "world/effects/effects.h"
#include "world/math/angles.h"
#include "world/math/random.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"
#include "world/math/visibility.h"

namespace {

constexpr int16_t kFired = 1;
constexpr int16_t kFlying = 2;
constexpr int32_t kWallCrumbKind = 14;
constexpr int16_t kNoMuzzleFlash = 99;
constexpr int kFieldMargin = 128;
constexpr double kSmallTrailTopSpeed = 8.6;
constexpr double kMediumTrailSpeed = 9.2;

// The trail one carrier leaves: an effect every `period` frames until it has stopped, which
// takes firstStopFrame + rand() mod stopFrameSpread frames.
struct DebrisTrail {
    int32_t effectKind;
    int32_t period;
    int32_t firstStopFrame;
    int32_t stopFrameSpread;
};

struct DebrisTrailPair {
    DebrisTrail wreckage;  // kind 15
    DebrisTrail crumbs;    // kind 14
};

constexpr DebrisTrailPair kSmallTrail = {{3, 4, 15, 6}, {12, 6, 8, 6}};
constexpr DebrisTrailPair kMediumTrail = {{2, 6, 25, 8}, {11, 7, 12, 8}};
constexpr DebrisTrailPair kLargeTrail = {{1, 8, 35, 10}, {10, 8, 16, 10}};

const DebrisTrail& trailFor(double speed, bool crumbs) {
    const DebrisTrailPair& pair = speed <= kSmallTrailTopSpeed  ? kSmallTrail
                                  : speed == kMediumTrailSpeed ? kMediumTrail
                                                               : kLargeTrail;
    return crumbs ? pair.crumbs : pair.wreckage;
}

// The firer names the trail's effect layer through the margin: crumbs take it as it is (and
// keep it, so they leave by the screen test), wreckage as the complement of a negative one.
void setUpCarrier(EnemyBullet& b, int16_t radius) {
    const bool crumbs = b.kind == kWallCrumbKind;
    const int16_t margin = b.removeMargin;
    b.state = kFlying;
    b.hitRadius[0] = radius;
    b.hitsPlayer = 0;
    b.muzzleFrame = kNoMuzzleFlash;
    b.blendMode = 0;
    b.workInt3 = crumbs || margin >= 0 ? margin : -1 - margin;
    if (!crumbs) b.removeMargin = -1;
    b.animFrame = -1;
    b.visibleMargin = 0;
    b.speed = std::abs(b.speed);
    if (isOutsideFieldX(b.x, b.y, kFieldMargin, -1)) {
        b.state = 0;
        return;
    }
    const DebrisTrail& trail = trailFor(b.speed, crumbs);
    const int32_t stopFrames = trail.firstStopFrame + nextRandom() % trail.stopFrameSpread;
    b.workInt1 = trail.effectKind;
    b.workInt2 = trail.period;
    b.workReal1 = b.speed / stopFrames * (crumbs ? 2.0 : 1.0);
    // Crumbs stop halfway and end when their frames are up.
    b.workReal2 = 0.0;
    b.workReal3 = stopFrames;
}

void drift(EnemyBullet& b) {
    b.animFrame = -1;
    b.visibleMargin = 0;
    const int16_t heading = wrapAngle(b.direction);
    b.velocityX = cosTable[heading] * b.speed;
    b.velocityY = sinTable[heading] * b.speed;
    b.speed = approach(b.speed, b.workReal1, 0.0);
    b.x += game.map.scrollSpeed + b.velocityX;
    b.y += b.velocityY;
    if (b.age % b.workInt2 == 0) {
        spawnEffect(b.workInt1, b.x, b.y, 0, 0.0, 1.0, b.workInt3, nextRandom() % 1024);
    }
    if (b.kind == kWallCrumbKind) {
        b.workReal2 += 1.0;
        if (std::abs(b.workReal2) >= std::abs(b.workReal3)) b.state = 0;
    } else if (b.speed == 0.0) {
        b.state = 0;
    }
}

}  // namespace

void carryDebris(EnemyBullet& b, const BulletKindRow& row) {
    if (b.state == kFired) {
        setUpCarrier(b, row.radius);
    } else {
        drift(b);
    }
}
