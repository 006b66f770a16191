// The stage handler matrices: for each stage kind, the handler every stage 1..11 runs for it.
// A stage that reuses another stage's behaviour names that stage's handler in its cell; an
// empty cell (nullptr) runs nothing, and the framework still keeps, draws and removes the
// record. Columns are the stages 1 to 11 in order.
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "shell/game_globals.h"
#include "stages/ending/ending.h"
#include "stages/stage01/stage01.h"
#include "stages/stage02/stage02.h"
#include "stages/stage03/stage03.h"
#include "stages/stage04/stage04.h"
#include "stages/stage05/stage05.h"
#include "stages/stage06/stage06.h"
#include "stages/stage07/stage07.h"
#include "stages/stage08/stage08.h"
#include "stages/stage09/stage09.h"
#include "stages/stage10/stage10.h"
#include "stages/stage_dispatch.h"

namespace {

// There are 11 columns, stages 1 to 11 with the ending included; a stage's column index is stage -
// kFirstStage.
constexpr int kStages = kLastStage - kFirstStage + 1;
// There are 11 rows for kinds 24..34; enemy and part matrices share this count and first kind.
constexpr int kStageEnemyKinds = kLastStageEnemyKind - kFirstStageEnemyKind + 1;
// There are 9 rows, one for each bullet kind from 16 to 24.
constexpr int kStageBulletKinds = kLastStageBulletKind - kFirstStageBulletKind + 1;

// Enemy kinds 24..34.
constexpr StageEnemyHandler kEnemyMatrix[kStageEnemyKinds][kStages] = {
    {&stage1Boss, &stage2Boss, &stage3Boss, &stage4FloatingFortress, &stage5Boss, &stage6Boss,
     &stage7Boss, &stage8Boss, &stage9Boss, &stage10BossBase, &endingController},  // 24
    {&stage1Carrier, &stage2Gunship, &stage3SmallCraft, &stage4Hydrofoil, &stage5Sentry,
     &stage3SmallCraft, &stage7SmallCraft, &stage8Rock, &stage3SmallCraft, &stage10Enemy25,
     &endingBackdrop},  // 25
    {&stage1Generator, &stage2Generator, &stage3Generator, &stage4Generator, &stage4Generator,
     &stage6Generator, &stage7Generator, &stage8Generator, &stage9Generator, &stage10BossCore,
     &endingCarrier},  // 26
    {&stage1ReserveGenerator, &stage2ReserveGenerator, &stage3ReserveGenerator,
     &stage4ReserveGenerator, &stage5ReserveGenerator, &stage6ReserveGenerator,
     &stage7ReserveGenerator, &stage8ReserveGenerator, &stage9ReserveGenerator, &stage10Generator,
     &endingFlash},  // 27
    {&stage1Fortress, &stage2Footprint, &stage3Gunboat, &stage4PatrolBoat, &stage5Locomotive,
     &stage3Gunboat, &stage7SmallBattleship, &stage8Enemy28, &stage9Enemy28, &stage10Enemy28,
     nullptr},  // 28
    {&stage1WaitingVehicle, nullptr, &stage3Crawler, &stage4Submarine, &stage5TrainCar,
     &stage6FlakBattery, &stage7MediumBattleship, &stage8Enemy29, &stage9Enemy29, &stage10Enemy29,
     nullptr},  // 29
    {&stage1MidBoss, nullptr, &stage3HangarCover, &stage4Cruiser, nullptr, &stage6Lift,
     &stage7LargeBattleship, nullptr, &stage9Enemy30, &stage10LastForm, nullptr},  // 30
    {&stage1MidBossWreck, nullptr, &stage3HangarBay, nullptr, nullptr, &stage6LaunchHatch,
     &stage7Blast, nullptr, &stage9Enemy31, &stage10Enemy31, nullptr},  // 31
    {&stage1Vehicle, nullptr, nullptr, nullptr, nullptr, &stage6Hovercraft, &stage7Mine,
     &stage6Hovercraft, nullptr, nullptr, nullptr},  // 32
    {nullptr, nullptr, nullptr, nullptr, nullptr, &stage6CloudAmbush, &stage7Opening,
     &stage8Enemy33, nullptr, nullptr, nullptr},  // 33
    {nullptr, nullptr, nullptr, nullptr, nullptr, &stage6CloudBank, &stage7EarthAndClouds,
     &stage8Enemy33, nullptr, nullptr, nullptr},  // 34
};

// Part kinds 24..34.
constexpr StagePartHandler kPartMatrix[kStageEnemyKinds][kStages] = {
    {&stage1BossTurret, &stage2BossLeg, &stage3BossTurret, &stage4PatrolBoatPart, &stage5BossCore,
     &stage6BossEngine, &stage7BossPart, &stage8BossPart24, &stage9BossPart24, &stage10BasePart24,
     &endingJet},  // 24
    {&stage1BossArm, &stage2BossPod, &stage3BossHatch, &stage4DeckGun, &stage5BossTurret,
     &stage6BossTurret, &stage7BattleshipWreck, &stage8BossPart25, &stage9BossPart25,
     &stage10BasePart25, nullptr},  // 25
    {&stage1BossBody, &stage2BossTwinGun, &stage3BossArmour, &stage4FortressCore,
     &stage5BossBattery, &stage6BossWing, &stage7BattleshipBridge, &stage8BossPart26, &stage9Part26,
     &stage10BasePart26, nullptr},  // 26
    {&stage1BossOverlay, &stage2BossCoveredGun, &stage3BossCore, &stage4FortressGun,
     &stage5SentryGun, &stage6BossHatch, &stage7MissilePod, &stage8BossCore, &stage9Part27,
     &stage10CorePart, nullptr},  // 27
    {&stage1BossTrack, &stage2BossCore, &stage3BossTrack, &stage4FortressHull, &stage5TrainGun,
     &stage6BossCannon, &stage7BattleshipTurret, &stage8BossTrack, nullptr, &stage10EasyAttack,
     nullptr},  // 28
    {&stage1FortressGun, &stage2GunshipGun, &stage3SmallCraftGun, &stage4HydrofoilPod, nullptr,
     &stage3SmallCraftGun, &stage7HeavyTurret, &stage8Enemy29Gun, &stage9Part29,
     &stage10NormalAttack, nullptr},  // 29
    {&stage1MidBossPart, nullptr, &stage3GunboatTurret, &stage4HydrofoilPart, nullptr,
     &stage6Enemy28Part, &stage7CraftBooster, nullptr, nullptr, &stage10HardAttack, nullptr},  // 30
    {&stage1MidBossBeamGun, nullptr, &stage3CrawlerTurret, &stage4FortressLaunch, nullptr,
     &stage6FlakGun, &stage7Beam, nullptr, &stage9Part31, &stage10InsaneAttack, nullptr},  // 31
    {&stage1CarrierHatch, nullptr, nullptr, nullptr, nullptr, &stage6LiftPart, &stage7Beam, nullptr,
     nullptr, &stage10AttackPart, nullptr},  // 32
    {&stage1WreckHalf, nullptr, nullptr, nullptr, nullptr, &stage6Pod, nullptr, &stage6Pod, nullptr,
     nullptr, nullptr},  // 33
    {&stage1PlainPart, nullptr, nullptr, nullptr, nullptr, &stage6CloudPart, &stage7Booster,
     &stage8Part34, nullptr, nullptr, nullptr},  // 34
};

// Bullet kinds 16..24.
constexpr StageBulletHandler kBulletMatrix[kStageBulletKinds][kStages] = {
    {&stage1Shot, nullptr, &stage3IonShot, &stage4IonShot, &stage5RailSlug, &stage6FlakShell,
     nullptr, nullptr, &stage9Shot, &stage10Bullet16, nullptr},  // 16
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &stage9LargeShot,
     &stage10Bullet17, nullptr},  // 17
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     &stage10Bullet18, nullptr},  // 18
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     &stage10Bullet19, nullptr},  // 19
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     &stage10Bullet20, nullptr},  // 20
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     &stage10Bullet21, nullptr},  // 21
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     &stage10Bullet22, nullptr},  // 22
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     &stage10Bullet23, nullptr},  // 23
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     &stage10Bullet24, nullptr},  // 24
};

// Kinds is deduced from the matrix passed in, so the row bound always matches that matrix's own
// row count.
template <typename Handler, int Kinds>
Handler cell(const Handler (&matrix)[Kinds][kStages], int32_t firstKind, int32_t kind, int stage) {
    // The row comes from the kind: enemy kind 26 gives row 2, and bullet kind 16 gives row 0.
    const int32_t row = kind - firstKind;
    // Both bounds are checked before indexing. Kind 35 gives row 11, past rows 0..10, and stages 0
    // and 12 lie outside the columns. Each returns nullptr, the same as an empty cell, so callers
    // cannot tell the two apart.
    if (row < 0 || row >= Kinds || stage < kFirstStage || stage > kLastStage) return nullptr;
    // For example, part kind 27 in stage 3 reads row 3, column 2, which is stage3BossCore.
    return matrix[row][stage - kFirstStage];
}

// The handler is taken by value and called only when it is non-null, so an empty cell leaves the
// record as it was for this frame.
template <typename Handler, typename Record>
void runCell(Handler handler, Record& record) {
    // Nothing here reads the record after the call, so a handler may change any field, including
    // its state.
    if (handler != nullptr) handler(record);
}

}  // namespace

// Enemy and part lookups share kFirstStageEnemyKind but read different matrices, so one kind
// number names unrelated handlers: kind 24 in stage 2 is stage2Boss as an enemy and stage2BossLeg
// as a part.
StageEnemyHandler stageEnemyHandler(int32_t kind, int stage) {
    return cell(kEnemyMatrix, kFirstStageEnemyKind, kind, stage);
}

StagePartHandler stagePartHandler(int32_t kind, int stage) {
    return cell(kPartMatrix, kFirstStageEnemyKind, kind, stage);
}

// Bullet rows start at 16, so bullet kind 24 is the last row (8) here, while enemy kind 24 is the
// first row of its matrix.
StageBulletHandler stageBulletHandler(int32_t kind, int stage) {
    return cell(kBulletMatrix, kFirstStageBulletKind, kind, stage);
}

// The stage is read from game.play.stage on every call, so a record that lives across a stage
// change runs the new stage's handler from its next frame on.
void updateStageEnemy(Enemy& enemy) {
    runCell(stageEnemyHandler(enemy.kind, game.play.stage), enemy);
}

// A part is dispatched by its own kind, not its owner's. A part of kind 33 in stage 8 runs
// stage6Pod, a handler that stage 6's column also names.
void updateStagePart(EnemyPart& part) {
    runCell(stagePartHandler(part.kind, game.play.stage), part);
}

// Bullet kinds outside 16..24 run nothing here, and in stage 11 every bullet row is empty.
void updateStageBullet(EnemyBullet& bullet) {
    runCell(stageBulletHandler(bullet.kind, game.play.stage), bullet);
}
