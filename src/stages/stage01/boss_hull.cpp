// The hull of stage 1's tracked boss: it drives in along the ground, shuttles to and fro while
// its parts fire, starts the transformation once both arm guns are gone, drives off toward -x
// when its minute is up, and leaves its wreck on the ground when destroyed. A map may place a
// second instance below the centre row; it shares what is left of the first one's time and
// transforms only once the first has fallen.
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/track_step.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage01/boss.h"
#include "stages/stage01/stage01.h"
#include "stages/stage_bosses.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/stepping.h"

namespace {

constexpr double kStartX = 448.0;
constexpr double kDriveSpeed = 2.4;
constexpr double kAheadSpeed = 1.1;     // shuttling toward -x
constexpr double kBackingSpeed = -1.5;  // shuttling back toward +x
constexpr double kShuttleStep = 0.4;
constexpr double kStopStep = 0.5;
constexpr int32_t kHeading = 512;  // toward -x, always
constexpr double kShuttleFromX = 96.0;
constexpr double kTurnAheadX = 80.0;
constexpr double kLongRunTurnX = 40.0;
constexpr double kTurnBackX = 200.0;
constexpr double kShortReturnTurnX = 160.0;
// The runs are counted 0..4; the last one goes on further, the return before it turns early.
constexpr int32_t kRunsPerRound = 5;
constexpr int32_t kShortReturn = 3;
constexpr int32_t kLongRun = 4;
constexpr int16_t kEffectLayer = 2;
constexpr int16_t kWreckImage = 1;
constexpr int16_t kBossShadow = 10;
constexpr int16_t kTreadPerPixel = 19;
constexpr double kTreadScale = 300.0;

constexpr int16_t kArmGunEntries[] = {6, 7};

// The parts in the order they are added: a parent part before the parts that hang on it.
// Entries 12..15 draw the turned turret once more over the front body (entry 8).
constexpr PartList U = PartList::Under;
constexpr PartList O = PartList::Over;
constexpr PartPlacement kParts[] = {
    {U, 0, kBossTrackKind, 0, 0, -64, 0, kOnOwner},
    {U, 1, kBossTrackKind, 0, 0, 64, 0, kOnOwner},
    {O, 3, kBossTurretKind, kTurretBase, -60, 0, 0, kOnOwner},
    {O, 0, kBossTurretKind, kTurretGun, 25, -19, 0, 3},
    {O, 1, kBossTurretKind, kTurretGun, 25, 0, 0, 3},
    {O, 2, kBossTurretKind, kTurretGun, 25, 19, 0, 3},
    {O, 8, kBossBodyKind, kFrontBody, 54, 0, 0, kOnOwner},
    {O, 4, kBossArmKind, 0, -45, -16, 0, 8},
    {O, 5, kBossArmKind, 1, -45, 16, 0, 8},
    {O, 6, kBossArmKind, kArmGun, -80, -17, 512, 4},
    {O, 7, kBossArmKind, kArmGun, -80, 17, 512, 5},
    {O, 9, kBossBodyKind, kPodClosed, -32, -52, 0, 8},
    {O, 10, kBossBodyKind, kPodClosed, -32, 52, 0, 8},
    {O, 11, kBossBodyKind, kFanGunIdle, 0, 0, 512, 8},
    {O, 15, kBossOverlayKind, kTurretBase, -60, 0, 0, kOnOwner},
    {O, 12, kBossOverlayKind, kTurretGun, 25, -19, 0, kOnOwner},
    {O, 13, kBossOverlayKind, kTurretGun, 25, 0, 0, kOnOwner},
    {O, 14, kBossOverlayKind, kTurretGun, 25, 19, 0, kOnOwner},
};

// Instance 0 starts above the centre row, instance 1 on or below it; kept in workInt3.
int instance(const Enemy& e) {
    return e.workInt3 == 0 ? 0 : 1;
}

void setUp(Enemy& e) {
    setUpBoss(e);
    e.hitClass = 3;  // shots reach it through its arms and turret base only
    e.ignoreTerrain = 1;
    e.x = kStartX;
    e.imageIndex = 0;
    e.visibleMargin = 128;
    e.removeMargin = -1;
    e.shadowOffset = kBossShadow;
    e.workInt3 = e.y < 0.0 ? 0 : 1;
    if (instance(e) == 1) e.timeLimit = game.stageShared.bossTimeShared[0];
    if (!addPartsFromTable(e, kParts)) return;
    e.speed = kDriveSpeed;
    e.drawAngle = 0;
    e.direction = kHeading;
    e.state = kStateActive;
}

// Once the time is up it brakes to a stop, then drives off toward -x.
void runOutOfTime(Enemy& e) {
    if (e.workShort < kStopping) {
        e.workShort = kStopping;
    } else if (e.workShort == kStopping) {
        e.speed = approach(e.speed, kStopStep, 0.0);
        if (e.speed == 0.0) e.workShort = kLeaving;
    } else {
        e.speed = approach(e.speed, kStopStep, kDriveSpeed);
        e.direction = kHeading;
    }
}

// Forward to x 80 and back to x 200; the run count (workInt2) shortens the third return to 160
// and lengthens the fifth run to 40. The shuttle flag (phase) is 1 while it backs.
void shuttle(Enemy& e) {
    if (e.workShort == kDrivingIn) {
        if (e.x <= kShuttleFromX) e.workShort = kShuttling;
        return;
    }
    if (e.phase == 0) {
        e.speed = approach(e.speed, kShuttleStep, kAheadSpeed);
        if (e.x < (e.workInt2 == kLongRun ? kLongRunTurnX : kTurnAheadX)) {
            e.phase = 1;
            e.workInt2 = (e.workInt2 + 1) % kRunsPerRound;
        }
    } else {
        e.speed = approach(e.speed, kShuttleStep, kBackingSpeed);
        if (e.x > (e.workInt2 == kShortReturn ? kShortReturnTurnX : kTurnBackX)) e.phase = 0;
    }
}

bool armGunsGone(const Enemy& e) {
    for (const int16_t entry : kArmGunEntries) {
        if (listedPartState(e, PartList::Over, entry) == kStateActive) return false;
    }
    return true;
}

void startTransformWhenDisarmed(Enemy& e) {
    if (e.workInt1 != kArmsFolded || !armGunsGone(e)) return;
    if (instance(e) != 0 && game.stageShared.bossPhaseShared[0] != kTransformed) return;
    e.workInt1 = kArmsSlideOut;
    requestStageSound(kServoSound);
}

void live(Enemy& e) {
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    e.x += e.velocityX;
    e.y += e.velocityY;
    if (e.timeLimit == 0) {
        if (removeWhenAllOutside(e)) return;
        runOutOfTime(e);
    }
    shuttle(e);
    moveWithGround(e.x);
    startTransformWhenDisarmed(e);
    game.stageShared.bossPhaseShared[instance(e)] = static_cast<int16_t>(e.workInt1);
}

// Destroyed: its wreck stays on the ground and scrolls away with it. The wreck state counts as
// fallen for the stage targets, so the stage clear starts here.
void fall(Enemy& e) {
    game.stageShared.bossPhaseShared[instance(e)] = kTransformed;
    explodeSmall(kEffectLayer, true, true, e.x, e.y);
    moveWithGround(e.x);
    e.imageIndex = kWreckImage;
    e.state = kStateFallenTarget;
}

}  // namespace

Enemy* bossOf(const EnemyPart& part) {
    return partOwner(part);
}

int32_t transformPhase(const EnemyPart& part) {
    const Enemy* boss = bossOf(part);
    return boss != nullptr ? boss->workInt1 : kArmsFolded;
}

void advanceTransform(const EnemyPart& part, BossTransformPhase phase) {
    Enemy* boss = bossOf(part);
    if (boss != nullptr) boss->workInt1 = phase;
}

void stage1Boss(Enemy& e) {
    if (!runBossStates(e, {&setUp, &live, &fall})) return;
    game.stageShared.bossTimeShared[instance(e)] = static_cast<int16_t>(e.timeLimit);
    if (e.timeLimit > 0) e.timeLimit -= 1;
}

// The two treads, drawn three times their size; their images follow the ground the boss drives
// over, and once it is destroyed they lie still on the ground until the wreck is gone.
void stage1BossTrack(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 128;
        p.hitPoints = -1;
        p.hitClass = 0;
        p.workInt3 = p.imageIndex;  // the base column
        p.imageIndex = 0;
    }
    trackStep(kTreadPerPixel, false, kTreadScale, p);
}
