// Blasts and mines. A blast is an explosion that plays its eight frames where it stands,
// drifting with the fleet; the battleships and the flagship set chains of them off as they
// break up. A mine is a glowing charge the battleships' launchers sow: it drifts toward the
// ship, can be shot, and bursts in a small blast.
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/kinds/part_gun_steps.h"
#include "shell/game_globals.h"
#include "stages/stage07/orbit.h"
#include "stages/stage07/stage07.h"
#include "stages/stage_rules.h"
#include "world/math/angles.h"
#include "world/math/stepping.h"

namespace {

constexpr int32_t kBlastFrameLength = 4;
constexpr int16_t kBlastFrames = 8;
constexpr int16_t kAdditive = 1;
constexpr int16_t kSmallBlast = 0;  // enemy kind 32's own blast, images 0..7
constexpr int16_t kMineImage = 8;   // the mine glows through 8..15
constexpr int32_t kMineHitPointBase = 12;
constexpr HitCircle kMineCircle[] = {{10, 0, 0}};
constexpr double kMineSpeed = 1.1;
constexpr double kMineTurn = 1.2;
constexpr int32_t kMineFuse = 420;  // it bursts by itself after this many frames

// Fields: the first image in workInt1: the large or the medium blast (kind 31), the small one
// (kind 32).
void setUpBlast(Enemy& e) {
    e.workInt1 = e.imageIndex < kMediumBlast ? kLargeBlast : kMediumBlast;
    e.hitClass = 0;
    e.visibleMargin = 64;
    e.removeMargin = 96;
    e.shadowOffset = -1;
    e.blendMode = kAdditive;
    e.drawAngle = static_cast<int16_t>(e.slotIndex * 97 % 1024);
    e.state = kStateActive;
}

void runBlast(Enemy& e) {
    moveWithGround(e.x);
    const int32_t frame = e.age / kBlastFrameLength;
    if (frame >= kBlastFrames) {
        e.state = kStateFree;
        return;
    }
    e.imageIndex = static_cast<int16_t>(e.workInt1 + frame);
}

void setUpMine(Enemy& e) {
    setEnemyHitPoints(e.rankAtSpawn, e, kMineHitPointBase);
    setHitCircles(e, kMineCircle);
    e.hitClass = 2;
    e.visibleMargin = 32;
    e.removeMargin = 64;
    e.shadowOffset = -1;
    e.ignoreTerrain = 1;
    e.imageIndex = kMineImage;
    e.speed = kMineSpeed;
    e.state = kStateActive;
}

void driftTowardShip(Enemy& e) {
    e.direction = turnToward(bearingToPlayer(e.x, e.y), e.direction, kMineTurn);
    moveByHeading(e);
    moveWithGround(e.x);
    e.imageIndex = static_cast<int16_t>(cycledImage(e.age, kMineImage, kMineImage + 7, 3));
    if (e.age >= kMineFuse) e.state = kStateDestroyed;
}

}  // namespace

void stage7Blast(Enemy& e) {
    if (e.state == kStateSpawned) setUpBlast(e);
    if (e.state == kStateActive) runBlast(e);
    if (e.state >= kStateDestroyed) e.state = kStateFree;
}

// A mine (placed or sown from image 8) or the small blast it leaves (image 0).
void stage7Mine(Enemy& e) {
    if (e.state == kStateSpawned) {
        if (e.imageIndex == kSmallBlast) {
            setUpBlast(e);
            e.workInt2 = 1;
        } else {
            setUpMine(e);
        }
    }
    if (e.state == kStateActive) {
        if (e.workInt2 == 1) {
            runBlast(e);
        } else {
            driftTowardShip(e);
        }
    }
    if (e.state == kStateDestroyed) {
        spawnChildEnemy(kSmallBlastCode, e.x, e.y, 0, kSmallBlast);
        e.state = kStateFree;
    }
}
