// The walkers' parts, told apart by image: the leg records (images 0..3, and a heard foot's
// 103 before its first frame) and the guns on their backs. The four-legged walker carries a
// body whose hatches open to fire two closing streams and a turret that fires pairs meanwhile;
// the six-legged one two aimed side guns and three centre guns that fan out straight ahead.
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/kind_routines.h"
#include "enemies/kinds/walker_legs.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "world/effects/effects_explosions.h"
#include "world/effects/wrecks.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/math/local_offset.h"
#include "world/scoring/balance_formulas.h"

namespace {

struct Gait {
    int16_t legCount;
    int16_t swingAmplitude;
    double stepPeriod;
    double catchUp;
};
constexpr Gait kFourLegGait{4, 80, 5.6, 2.8};
constexpr Gait kSixLegGait{6, 48, 4.5, 2.25};

constexpr int32_t kLastLegImage = 3;
constexpr int32_t kFootImage = 3;
constexpr int32_t kPelletKind = 4;
constexpr int32_t kStreamKind = 12;
constexpr int32_t kPairKind = 13;
constexpr int32_t kBulletMargin = 64;
constexpr int16_t kMuzzleInset = 8;

bool isLegImage(int32_t image) {
    return (image >= 0 && image <= kLastLegImage) || image >= kHeardFootMark;
}

// Legs die with the walker: the shins and leg ends fall as wreckage, the feet burst first.
void walkLeg(EnemyPart& p, const Gait& gait) {
    const bool dying = p.state == 3;
    animateLeg(gait.legCount, gait.swingAmplitude, gait.stepPeriod, gait.catchUp, p);
    if (!dying || p.state != 0 || p.imageIndex < 1 || p.imageIndex > kLastLegImage) return;
    if (p.imageIndex == kFootImage) explodeSmall(1, false, false, p.x, p.y);
    spawnWreck(0, p.x, p.y);
}

// Sets a gun up on its first frame; true while it is active. A destroyed gun of the
// four-legged walker is freed, one of the six-legged walker lies as wreckage (image 10) on the
// ground until the walker is gone.
bool gunActive(EnemyPart& p, double visibleMargin, bool leavesWreckage) {
    if (p.state == 1) {
        p.visibleMargin = visibleMargin;
        p.state = 2;
    }
    if (p.state >= 3 && leavesWreckage) {
        p.imageIndex = 10;
        p.x += game.map.scrollSpeed;
    } else if (p.state >= 3) {
        p.state = 0;
    }
    return p.state == 2;
}

int16_t bearingToPlayer(const EnemyPart& p) {
    return aimAngle(p.x, p.y, game.ship.playerX, game.ship.playerY);
}

// A pair of bullets from two points of the part's turned frame.
void firePair(const EnemyPart& p, int32_t kind, double speed, double localX, double localY,
              double angleA, double angleB) {
    fireBullet(kind, offsetX(p.x, localX, -localY, p.drawAngle),
               offsetY(p.y, localX, -localY, p.drawAngle), speed, angleA, kBulletMargin);
    fireBullet(kind, offsetX(p.x, localX, localY, p.drawAngle),
               offsetY(p.y, localX, localY, p.drawAngle), speed, angleB, kBulletMargin);
}

// Four-legged walker's body, images 4 (closed) to 7 (open). Between bursts it turns toward the
// player and closes; a burst opens it and fires two streams that start a quarter turn to
// either side and close in to straight ahead, faster at a higher rank.
void runScissorBody(EnemyPart& p) {
    if (!gunActive(p, 96.0, false)) return;
    constexpr int32_t kClosed = 4;
    constexpr int32_t kOpen = 7;
    attachToOwner(p);
    const double ax = offsetX(p.x, 16.0, -25.0, p.drawAngle);
    const double ay = offsetY(p.y, 16.0, -25.0, p.drawAngle);
    const double bx = offsetX(p.x, 16.0, 25.0, p.drawAngle);
    const double by = offsetY(p.y, 16.0, 25.0, p.drawAngle);
    const int16_t aim = bearingToPlayer(p);
    if (partFireReady(75, p, 96, 32, p.rankAtSpawn) && !fireBlocked(ax, ay, kMuzzleInset) &&
        !fireBlocked(bx, by, kMuzzleInset) && p.workShort == 0) {
        p.workReal4 = 256.0;  // spread
        p.workShort = 1;
        p.workInt1 = 0;
    }
    if (p.workShort < 1) {
        if (p.age % 3 == 0 && p.imageIndex > kClosed) p.imageIndex -= 1;
        p.drawAngle = turnToward(aim, p.drawAngle, 4.8);
        return;
    }
    p.workInt1 += 1;
    if (p.workInt1 % 3 == 0 && p.imageIndex < kOpen) p.imageIndex += 1;
    if (p.imageIndex < kOpen) return;
    if ((p.workShort - 1) % fireInterval(8, 100, p.rankAtSpawn) == 0) {
        firePair(p, kStreamKind, 3.1, 16.0, 25.0, p.drawAngle - p.workReal4,
                 p.drawAngle + p.workReal4);
        if (p.workReal4 <= 0.0) p.workShort = -1;  // the straight pair ends the burst
    }
    p.workReal4 = turnToward(0.0, p.workReal4, fireRate(3.2, 0, p.rankAtSpawn));
    p.workShort += 1;
}

// The turret on the four-legged walker's body turns with it and, while the body bursts, fires
// a pair every 12 frames, the first 8 frames in.
void runBodyTurret(EnemyPart& p) {
    if (!gunActive(p, 96.0, false)) return;
    constexpr int16_t kFireAt = 8;
    constexpr int16_t kBeat = 12;
    attachToParentPart(p);
    applyRecoil(p);
    const EnemyPart* body = parentPartOf(p);
    if (body == nullptr) return;
    // Its recoil pushes back along the barrel, which points where the body does.
    p.drawAngle = p.direction = body->drawAngle;
    if (body->workShort < 1) {
        p.workShort = 0;
        return;
    }
    p.workShort += 1;
    if (p.workShort == kFireAt) {
        firePair(p, kPairKind, 3.6, 16.0, 10.0, p.drawAngle, p.drawAngle);
        p.recoil = 16.0;
    }
    if (p.workShort >= kBeat) p.workShort = 0;
}

// Side guns aim at the player and fire six pairs a burst, once the walker is well into the
// field.
void runSideGun(EnemyPart& p) {
    if (!gunActive(p, 32.0, true)) return;
    attachToOwner(p);
    applyRecoil(p);
    const double mx = offsetX(p.x, 25.0, 0.0, p.drawAngle);
    const double my = offsetY(p.y, 25.0, 0.0, p.drawAngle);
    const int16_t aim = bearingToPlayer(p);
    if (partFireReady(75, p, 80, 60, p.rankAtSpawn) && p.x >= -80.0 &&
        !fireBlocked(mx, my, kMuzzleInset) && p.workShort == 0) {
        p.workShort = 1;
        p.workInt1 = 0;
    }
    if (p.workShort == 0) {
        p.drawAngle = p.direction = turnToward(aim, p.drawAngle, 4.8);
        return;
    }
    p.workShort += 1;
    if (p.workShort % 6 != 0) return;
    p.workInt1 += 1;
    firePair(p, kPairKind, 4.2, 25.0, 14.0, p.drawAngle, p.drawAngle);
    p.recoil = 4.0;
    if (p.workInt1 > 5) p.workShort = 0;
}

// Centre guns, images 5 (closed) to 9 (open), fire four pairs a burst straight ahead and fanned
// out by their place in the row; staggered phases make the three take turns.
void runCentreGun(EnemyPart& p) {
    if (!gunActive(p, 32.0, true)) return;
    constexpr int32_t kClosed = 5;
    constexpr int32_t kOpen = 9;
    attachToOwner(p);
    if (partFireReady(100, p, 80, (p.listIndex + 1) * 16, p.rankAtSpawn) && p.workShort == 0) {
        p.workReal4 = 0.0;  // fan angle
        p.workShort = 1;
        p.workInt1 = 0;
        p.workInt2 = 0;
    }
    if (p.workShort == 0) {
        p.workInt1 += 1;
        if (p.workInt1 % 3 == 0 && p.imageIndex > kClosed) p.imageIndex -= 1;
        return;
    }
    p.workShort += 1;
    if (p.imageIndex < kOpen && p.workShort % 3 == 0) {
        p.imageIndex += 1;
        if (p.imageIndex == kOpen) p.workReal4 = p.listIndex * 32.0;
    }
    if (p.imageIndex != kOpen) return;
    p.workInt1 += 1;
    if (p.workInt1 % 7 != 0) return;
    if (!fireBlocked(p.x, p.y, kMuzzleInset)) {
        fireBullet(kPelletKind, p.x, p.y - 7.0, 3.5, p.workReal4 + 512.0, kBulletMargin);
        fireBullet(kPelletKind, p.x, p.y + 7.0, 3.5, 512.0 - p.workReal4, kBulletMargin);
    }
    p.workInt2 += 1;
    if (p.workInt2 >= 4) p.workShort = p.workInt1 = p.workInt2 = 0;
}

}  // namespace

void updateFourLeggedWalkerPart(EnemyPart& p) {
    if (isLegImage(p.imageIndex)) {
        walkLeg(p, kFourLegGait);
    } else if (p.imageIndex >= 4 && p.imageIndex <= 7) {
        runScissorBody(p);
    } else if (p.imageIndex == 8) {
        runBodyTurret(p);
    }
}

void updateSixLeggedWalkerPart(EnemyPart& p) {
    if (isLegImage(p.imageIndex)) {
        walkLeg(p, kSixLegGait);
    } else if (p.imageIndex == 4) {
        runSideGun(p);
    } else if (p.imageIndex >= 5 && p.imageIndex <= 10) {
        runCentreGun(p);
    }
}
