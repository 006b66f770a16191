// The borer's hull: it grinds in from the far end of the shaft, weaves across it at its
// fighting place, steps through its phases as its core weakens, strikes the roof while
// quarrying, and backs off when its time is up; destroyed, its wreck settles on the cave floor.
// Its engine runs as a kept loop while it is active and catches audibly at each phase change.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage08/boss.h"
#include "stages/stage08/stage08.h"
#include "stages/stage08/stage08_kinds.h"
#include "stages/stage_bosses.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/stepping.h"

namespace {

constexpr double kStartX = 560.0;
constexpr double kFightX = 200.0;
constexpr double kDriveInSpeed = 1.6;
constexpr double kFollowGain = 0.03;
constexpr double kMaxSpeed = 1.2;
constexpr double kWeave = 120.0;
constexpr double kWeavePeriod = 600.0;
constexpr int16_t kEffectLayer = 2;
constexpr int16_t kWreckImage = 1;
constexpr int16_t kShadow = 10;
constexpr int16_t kDrivingIn = 0;
constexpr int16_t kFighting = 1;

// The roof strike while quarrying: every so many frames a rock comes down one of five lanes,
// the lanes taken in a fixed stride so two never fall in the same lane running.
constexpr int32_t kStrikeEvery = 48;
constexpr double kLanes[] = {-200.0, -100.0, 0.0, 100.0, 200.0};
constexpr int16_t kStrikeSizes[] = {kRockSmallFirst, kRockTinyFirst, kRockSmallLast,
                                    kRockTinyLast, kRockMedium};

constexpr PartList U = PartList::Under;
constexpr PartList O = PartList::Over;
// Local +x is the borer's front, toward the player.
constexpr PartPlacement kParts[] = {
    {O, kBorerCoreEntry, kBorerCoreKind, kBorerCore, -20, 0, 512, kOnOwner},
    {U, 0, kBorerTrackKind, 0, 0, -150, 512, kOnOwner},
    {U, 1, kBorerTrackKind, 0, 0, 150, 512, kOnOwner},
    {U, 2, kBorerArmKind, 0, 90, -120, 512, kOnOwner},
    {U, 3, kBorerArmKind, 6, 90, 120, 512, kOnOwner},
    {O, 1, kBorerDrillKind, 0, 170, 0, 512, kOnOwner},
    {O, 2, kBorerCoreKind, kBorerHatchShut, -20, 0, 512, kOnOwner},
    {O, 3, kBorerTurretKind, 0, 40, -80, 512, kOnOwner},
    {O, 4, kBorerTurretKind, 0, 40, 80, 512, kOnOwner},
    {O, 5, kBorerStackKind, 0, -140, -60, 512, kOnOwner},
    {O, 6, kBorerStackKind, 0, -140, 60, 512, kOnOwner},
    {O, 7, kBorerStackKind, 2, -110, 0, 512, kOnOwner},
    {O, 8, kBorerCoreKind, kBorerVentFirst, -80, -110, 512, kOnOwner},
    {O, 9, kBorerCoreKind, kBorerVentFirst, -80, 110, 512, kOnOwner},
};

void setUp(Enemy& e) {
    setUpBoss(e);
    e.hitClass = 3;
    e.ignoreTerrain = 1;
    e.x = kStartX;
    e.y = 0.0;
    e.imageIndex = 0;
    e.visibleMargin = 200;
    e.removeMargin = -1;
    e.shadowOffset = kShadow;
    e.drawAngle = 512;
    e.direction = 512.0;
    e.speed = kDriveInSpeed;
    setHitCircles(e, {});  // shots reach it through its core
    if (!addPartsFromTable(e, kParts)) return;
    requestStageSound(kCaveEngineStartSound);
    e.state = kStateActive;
}

// The hit points the core enters a phase with are kept in workReal1: during the lull it cannot
// be worn down below them.
void enterPhase(Enemy& e, BorerPhase phase, const EnemyPart& core) {
    e.workInt1 = phase;
    e.workInt2 = 0;
    e.workReal1 = core.hitPoints;
    requestStageSound(kCaveEngineStartSound);
}

void followCore(Enemy& e) {
    EnemyPart* core = listedPart(e, PartList::Over, kBorerCoreEntry);
    if (core == nullptr || core->state != kStateActive) return;
    const int32_t lost = thirdsLost(core->hitPoints, core->maxHitPoints);
    if (e.workInt1 == kGrinding && lost >= 1) enterPhase(e, kQuarrying, *core);
    if (e.workInt1 == kQuarrying && lost >= 2) enterPhase(e, kFurnace, *core);
    if (e.workInt1 != kGrinding && e.workInt2 < kBorerLull)
        core->hitPoints = std::max(core->hitPoints, static_cast<int32_t>(e.workReal1));
}

void strikeRoof(Enemy& e) {
    if (e.workInt1 != kQuarrying || e.workInt2 < kBorerLull) return;
    if ((e.workInt2 - kBorerLull) % kStrikeEvery != 0) return;
    const int32_t strike = (e.workInt2 - kBorerLull) / kStrikeEvery;
    const double lane = kLanes[(strike * 3) % std::size(kLanes)];
    spawnChildEnemy(kCaveRockCode, 380.0, lane, 512, kStrikeSizes[strike % std::size(kStrikeSizes)]);
}

void move(Enemy& e) {
    if (e.workShort == kDrivingIn) {
        if (e.x <= kFightX) {
            e.workShort = kFighting;
            e.workInt1 = kGrinding;
        }
    } else if (e.workShort == kFighting) {
        const double placeY =
            kWeave * std::sin(2.0 * std::numbers::pi * e.workInt3 / kWeavePeriod);
        e.workInt3 += 1;
        const double dx = kFightX - e.x;
        const double dy = placeY - e.y;
        e.direction = aimAngle(e.x, e.y, kFightX, placeY);
        e.speed = std::min(kMaxSpeed, std::hypot(dx, dy) * kFollowGain);
    }
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    e.x += e.velocityX;
    e.y += e.velocityY;
}

void live(Enemy& e) {
    keepStageLoop(kCaveEngineLoopSlot - kFirstStageSoundSlot);
    if (e.timeLimit == 0 && e.workShort < kBossStopping) e.workShort = kBossStopping;
    if (e.workShort >= kBossStopping) {
        stopThenLeave(e);
    } else if (e.workShort == kFighting) {
        followCore(e);
        strikeRoof(e);
        e.workInt2 += 1;
    }
    move(e);
    if (e.workShort == kBossLeaving) removeWhenAllOutside(e);
}

void fall(Enemy& e) {
    explodeLarge(true, true, e.x, e.y, kEffectLayer);
    explodeMedium(kEffectLayer, true, true, e.x + 90.0, e.y - 110.0);
    explodeMedium(kEffectLayer, true, true, e.x - 90.0, e.y + 110.0);
    e.imageIndex = kWreckImage;
    e.hitClass = 0;
    e.state = kStateFallenTarget;
}

constexpr BossSteps kBorerSteps = {&setUp, &live, &fall};

}  // namespace

BorerView borerView(const EnemyPart& part) {
    BorerView view;
    const Enemy* boss = partOwner(part);
    if (boss == nullptr) return view;
    view.phase = boss->workInt1;
    view.phaseFrames = boss->workInt2;
    view.mayFire = boss->state == kStateActive && boss->workShort == kFighting &&
                   boss->workInt2 >= kBorerLull;
    return view;
}

void blowUpWithBorer(EnemyPart& p) {
    explodeSmall(kEffectLayer, true, true, p.x, p.y);
    p.state = kStateFree;
}

void stage8Boss(Enemy& e) {
    runBossFrame(e, kBorerSteps);
}
