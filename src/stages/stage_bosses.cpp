/*
 * Keeps one row per boss of each stage, plus the helpers that boss handlers share. setUpBoss and
 * setUpBossCore find the row for the current stage and kind. When the row names no core part kind,
 * the boss record takes hit points from the row's base; otherwise the core part takes them.
 * stopThenLeave steps a timed-out boss through its exit phases in workShort. thirdsLost turns the
 * remaining hit points into an attack mark, and enterBossPhase resets the phase counters and
 * shakes every part the boss owns.
 */
#include "stages/stage_bosses.h"

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/part_lists.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage_rules.h"
#include "world/math/stepping.h"

namespace {

// Time limits are in frames, and runBossFrame counts timeLimit down by one per boss frame.
constexpr int32_t kMinute = 3600;
constexpr int32_t kTwoMinutes = 7200;
constexpr int32_t kThreeMinutes = 10800;
constexpr int32_t kNoPart = kBossRecordEndsFight;

// stageBoss scans this table in order and returns the first row matching (stage, enemyKind), so
// each pair must appear only once; stages 4 and 10 have several rows, one per kind.
constexpr StageBoss kBosses[] = {
    {1, 24, kMinute, true, kNoPart, 0, 9600},  // the tracked boss
    {2, 24, kTwoMinutes, true, 28, 1, 13600},  // the walking boss: its core
    {3, 24, kTwoMinutes, true, kNoPart, 0, 25600},
    // The first boss's core also speeds the scroll up to -2 when it falls.
    {4, 24, kTwoMinutes, false, 26, 0, 9600},
    {4, 25, kTwoMinutes, true, kNoPart, 0, 12800},
    {5, 24, kTwoMinutes, true, 24, 0, 9000},
    {6, 24, kThreeMinutes, true, kNoPart, 0, 43000},
    {7, 24, kThreeMinutes, true, kNoPart, 0, 39000},
    {8, 24, kThreeMinutes, true, 27, 0, 22000},
    {9, 24, kThreeMinutes, true, kNoPart, 0, 20000},
    {10, 24, kThreeMinutes, false, kNoPart, 0, 10800},  // the base
    {10, 26, kThreeMinutes, false, kNoPart, 0, 42000},  // its core
    {10, 30, kThreeMinutes, true, kNoPart, 0, 43000},   // the last form
};

}  // namespace

const StageBoss* stageBoss(int stage, int32_t enemyKind) {
    for (const StageBoss& boss : kBosses) {
        if (boss.stage == stage && boss.enemyKind == enemyKind) return &boss;
    }
    return nullptr;
}

const StageBoss* setUpBoss(Enemy& e) {
    // The stage is read when the boss is set up, so a kind with no row in the current stage is
    // left untouched and returns nullptr.
    const StageBoss* boss = stageBoss(game.play.stage, e.kind);
    if (boss == nullptr) return nullptr;
    e.isStageTarget = boss->stageTarget ? 1 : 0;
    e.timeLimit = boss->timeLimit;
    // A boss whose row names a core part gets no hit points here; its core receives them through
    // setUpBossCore.
    if (boss->corePartKind == kBossRecordEndsFight)
        setEnemyHitPoints(e.rankAtSpawn, e, boss->hitPointBase);
    return boss;
}

const StageBoss* setUpBossCore(EnemyPart& core, int32_t bossKind) {
    const StageBoss* boss = stageBoss(game.play.stage, bossKind);
    if (boss == nullptr) return nullptr;
    setPartHitPoints(core.rankAtSpawn, core, boss->hitPointBase);
    core.ownHitPoints = 1;
    return boss;
}

void stopThenLeave(Enemy& e) {
    constexpr double kBrake = 0.5;
    constexpr double kLeavingSpeed = 2.4;
    // Any value below kBossStopping counts as normal movement; the first call only switches the
    // phase and leaves the speed unchanged.
    if (e.workShort < kBossStopping) {
        e.workShort = kBossStopping;
    } else if (e.workShort == kBossStopping) {
        // Speed falls toward 0 by up to 0.5 per frame, so a speed of 2.0 stops after four calls;
        // only then does the phase switch to leaving.
        e.speed = approach(e.speed, kBrake, 0.0);
        if (e.speed == 0.0) e.workShort = kBossLeaving;
    } else {
        e.speed = approach(e.speed, kBrake, kLeavingSpeed);
        // The heading is reset every leaving frame while the speed climbs back toward 2.4 in steps
        // of 0.5.
        e.direction = 512.0;
    }
}

int32_t thirdsLost(int64_t hitPoints, int64_t maxHitPoints) {
    // Compares in thirds without dividing, using int64 products: with max 900, hit points of 700
    // give 2100 > 1800, so 0; 400 gives 1200 > 900, so 1; 300 gives 900, which is not above 900,
    // so 2.
    if (hitPoints * 3 > maxHitPoints * 2) return 0;
    return hitPoints * 3 > maxHitPoints ? 1 : 2;
}

void enterBossPhase(Enemy& e, int32_t phase, int stageSound, int16_t shakeFrames) {
    e.workInt1 = phase;
    e.workInt2 = 0;
    requestStageSound(stageSound);
    // Matching the owner against slotIndex leaves alone any listed entry whose part no longer
    // belongs to this boss.
    forEachListedPart(e, [&](EnemyPart& p) {
        if (p.owner == e.slotIndex) p.shakeTimer = shakeFrames;
    });
}
