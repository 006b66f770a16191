// The hovercraft: a heavy gunship on lift fans that comes in from ahead, hovers while it slides
// across to line up with the ship, and leaves to the side it is nearer; its two pods take turns
// with aimed shots. It can also rise out of a launch hatch, or cross the field from one side.
// The pods double as the mines a cloud ambush hides: the owner gives them that role.
#include "stages/stage06/hovercraft.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/part_gun_steps.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage06/stage06.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"

namespace {

constexpr int32_t kHitPointBase = 400;
constexpr int32_t kPodKind = 33;
constexpr HitCircle kCircles[] = {{44, 0, 0}, {26, -20, -44}, {26, -20, 44}};
constexpr PartPlacement kPods[] = {
    {PartList::Over, 0, kPodKind, 0, -12.0, -46.0, 512, kOnOwner},
    {PartList::Over, 1, kPodKind, 0, -12.0, 46.0, 512, kOnOwner},
};

// The flight, kept in workShort: negative while it still rises out of its hatch (its pods wait).
constexpr int16_t kRising = -1;
constexpr int16_t kComingIn = 0;
constexpr int16_t kHovering = 1;
constexpr int16_t kLeaving = 2;
constexpr int16_t kCrossing = 3;

constexpr double kEntrySpeed = 3.2;
constexpr double kHoverX = 140.0;
constexpr double kBrake = 0.06;
constexpr double kSlideSpeed = 1.1;
constexpr double kSlideStep = 0.04;
constexpr int32_t kHoverFrames = 420;
constexpr double kLeaveSpeed = 3.0;
constexpr double kCrossSpeed = 2.0;
constexpr double kCrossX = 180.0;
constexpr double kCrossStartY = 470.0;
constexpr double kRiseStep = 1.0;  // percent of its size a frame

constexpr int16_t kFromAhead = 0;
constexpr int16_t kFromHatch = 1;
constexpr int16_t kAcross = 2;

void setUp(Enemy& e) {
    const int16_t variant =
        e.imageIndex >= kFromAhead && e.imageIndex <= kAcross ? e.imageIndex : 0;
    setEnemyHitPoints(e.rankAtSpawn, e, kHitPointBase);
    setHitCircles(e, kCircles);
    e.hitClass = 2;
    e.imageIndex = 0;
    e.drawAngle = 0;
    e.visibleMargin = 80;
    e.removeMargin = 160;
    e.shadowOffset = 48;
    e.shadowScale = 0.7;
    if (!addPartsFromTable(e, kPods)) return;
    e.direction = 512.0;
    if (variant == kFromHatch) {
        e.workShort = kRising;
        e.scalePercent = 50.0;
        e.speed = 0.0;
    } else if (variant == kAcross) {
        e.workShort = kCrossing;
        const bool fromLeft = e.y < 0.0;
        if (e.entryEdge == -1) e.x = kCrossX;
        e.y = fromLeft ? -kCrossStartY : kCrossStartY;
        e.direction = fromLeft ? 256.0 : 768.0;
        e.speed = kCrossSpeed;
    } else {
        e.workShort = kComingIn;
        e.speed = kEntrySpeed;
    }
    e.state = kStateActive;
}

// Hover fields: frames hovering in workInt1.
void hover(Enemy& e) {
    e.workInt1 += 1;
    const double gap = game.ship.playerY - e.y;
    const double wanted = std::clamp(gap / 40.0, -kSlideSpeed, kSlideSpeed);
    e.velocityY = approach(e.velocityY, kSlideStep, wanted);
    e.y += e.velocityY;
    e.x += std::sin(e.workInt1 / 40.0) * 0.3;  // it bobs on its fans
    if (e.workInt1 < kHoverFrames) return;
    e.workShort = kLeaving;
    e.direction = e.y < 0.0 ? 768.0 : 256.0;
    e.speed = 0.0;
}

void fly(Enemy& e) {
    switch (e.workShort) {
        case kRising:
            moveWithGround(e.x);  // still standing on the hatch's platform
            e.scalePercent = approach(e.scalePercent, kRiseStep, 100.0);
            if (e.scalePercent == 100.0) e.workShort = kHovering;
            return;
        case kComingIn:
            if (e.x < kHoverX + 80.0) e.speed = approach(e.speed, kBrake, 0.0);
            if (e.speed == 0.0) e.workShort = kHovering;
            break;
        case kHovering:
            hover(e);
            return;
        case kLeaving:
            e.speed = approach(e.speed, kBrake, kLeaveSpeed);
            removeWhenAllOutside(e);
            break;
        default:
            removeWhenAllOutside(e);
            break;
    }
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    e.x += e.velocityX;
    e.y += e.velocityY;
}

// --- pods: workInt1 frames of the firing image; workInt4 the role the owner gave

constexpr int32_t kPodIdle = 0;
constexpr int32_t kPodFiring = 1;
constexpr int32_t kAimedShotKind = 13;
constexpr double kPodShotSpeed = 3.0;
constexpr double kPodTurn = 6.0;

void runPod(EnemyPart& p) {
    attachToOwner(p);
    const double aim = bearingToPlayer(p.x, p.y);
    p.direction = turnToward(aim, p.direction, kPodTurn);
    p.drawAngle = p.direction;
    const double muzzleX = offsetX(p.x, 12.0, 0.0, p.direction);
    const double muzzleY = offsetY(p.y, 12.0, 0.0, p.direction);
    // The two pods fire in turn: the right one later in the same interval.
    const int32_t phase = p.localY < 0.0 ? 20 : 55;
    if (ownerWaits(p) || gunHeld(kNearPlayer | kNearEdge, muzzleX, muzzleY)) {
        p.fireTimer = 0;
    } else if (partFireReady(80, p, 70, phase, p.rankAtSpawn)) {
        fireBullet(kAimedShotKind, muzzleX, muzzleY, kPodShotSpeed, p.direction, 64);
        p.imageIndex = kPodFiring;
        p.workInt1 = 5;
    }
    if (p.workInt1 > 0 && --p.workInt1 == 0) p.imageIndex = kPodIdle;
}

// --- mines: hidden until the owner's phase turns, then they spread to their place (workReal1,
// workReal2), blink faster and faster and burst into a ring unless shot first. workInt1 counts
// the frames since they were revealed; workInt2 is the fuse.

constexpr int32_t kMineHitPointBase = 24;
constexpr double kSpreadStep = 1.4;
constexpr int32_t kMinePelletKind = 4;
constexpr double kMinePelletSpeed = 1.8;
constexpr int32_t kMinePellets[] = {4, 6, 8, 10};  // by difficulty

void burstMine(EnemyPart& p) {
    const int difficulty = std::clamp<int>(game.play.difficulty, 0, 3);
    const int32_t pellets = kMinePellets[difficulty];
    const double step = 1024.0 / pellets;
    const double first = bearingToPlayer(p.x, p.y) + step / 2.0;
    for (int32_t i = 0; i < pellets; ++i)
        fireBullet(kMinePelletKind, p.x, p.y, kMinePelletSpeed, wrapAngleF(first + step * i), 0);
    explodeTiny(p.x, p.y, 1);
    p.state = kStateFree;
}

void runMine(EnemyPart& p) {
    attachToOwner(p);
    const Enemy* owner = partOwner(p);
    if (owner == nullptr || owner->phase == 0) return;
    p.hitClass = 2;
    p.localX = approach(p.localX, kSpreadStep, p.workReal1);
    p.localY = approach(p.localY, kSpreadStep, p.workReal2);
    p.workInt1 += 1;
    const int32_t left = p.workInt2 - p.workInt1;
    const int32_t blink = left < 30 ? 3 : 8;
    p.imageIndex = (p.workInt1 / blink) % 2;
    if (left <= 0) burstMine(p);
}

}  // namespace

void makeMine(EnemyPart& mine, double spreadX, double spreadY, int32_t fuse) {
    mine.workInt4 = kPodRoleMine;
    mine.workReal1 = spreadX;
    mine.workReal2 = spreadY;
    mine.workInt2 = fuse;
}

void stage6Hovercraft(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUp(e);
    } else if (e.state == kStateActive) {
        fly(e);
    } else if (e.state == kStateDestroyed) {
        explodeMedium(1, true, true, e.x, e.y);
        e.state = kStateFree;
    }
}

void stage6Pod(EnemyPart& p) {
    const bool mine = p.workInt4 == kPodRoleMine;
    if (p.state == kStateSpawned) {
        p.visibleMargin = 32.0;
        p.state = kStateActive;
        p.hitClass = 0;
        if (mine) {
            setPartHitPoints(p.rankAtSpawn, p, kMineHitPointBase);
            const HitCircle circle[] = {{12, 0, 0}};
            setHitCircles(p, circle);
            p.ownHitPoints = 1;
        }
    }
    if (p.state == kStateActive) {
        if (mine)
            runMine(p);
        else
            runPod(p);
    } else if (p.state >= kStateDestroyed) {
        if (mine && p.state == kStateDestroyed) explodeSmall(1, false, false, p.x, p.y);
        p.state = kStateFree;
    }
}
