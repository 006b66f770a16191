// The stage kinds: enemy and part kinds 24..34 and bullet kinds 16..24 mean something different
// in every stage. Each record of such a kind runs the handler that the current stage number
// selects, read afresh on every call; the same handler may serve several stages and then differs
// only in the image row it draws with, which is reloaded per stage.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;
struct EnemyBullet;

using StageEnemyHandler = void (*)(Enemy& enemy);
using StagePartHandler = void (*)(EnemyPart& part);
using StageBulletHandler = void (*)(EnemyBullet& bullet);

constexpr int32_t kFirstStageEnemyKind = 24;  // enemy and part kinds 24..34
constexpr int32_t kLastStageEnemyKind = 34;
constexpr int32_t kFirstStageBulletKind = 16;  // bullet kinds 16..24
constexpr int32_t kLastStageBulletKind = 24;
constexpr int kFirstStage = 1;
constexpr int kLastStage = 11;  // the ending runs as stage 11

// The matrix cells: the handler of a kind in a stage, or nullptr for an empty cell and for a
// kind or stage outside the matrix.
StageEnemyHandler stageEnemyHandler(int32_t kind, int stage);
StagePartHandler stagePartHandler(int32_t kind, int stage);
StageBulletHandler stageBulletHandler(int32_t kind, int stage);

// One frame of the record's stage handler in the current stage; nothing for an empty cell (the
// framework still keeps, draws and removes the record).
void updateStageEnemy(Enemy& enemy);
void updateStagePart(EnemyPart& part);
void updateStageBullet(EnemyBullet& bullet);
