// The bosses of the ten stages as data: how long each stays, whether its fall ends the stage,
// and what ends the fight with which hit-point base. Stage handlers add only the behaviour.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;

constexpr int32_t kBossRecordEndsFight = -1;

struct StageBoss {
    int16_t stage;
    int32_t enemyKind;
    int32_t timeLimit;  // frames before it stops and leaves
    bool stageTarget;
    // What ends the fight: the boss record's own hit points (kBossRecordEndsFight), or the one
    // part of this kind and variant, whose hit points are its own and whose destruction it
    // passes to the boss.
    int32_t corePartKind;
    int32_t coreVariant;
    int32_t hitPointBase;  // through the formula of setEnemyHitPoints
};

// The boss row of an enemy kind in a stage; nullptr when that kind is no boss there.
const StageBoss* stageBoss(int stage, int32_t enemyKind);

// A boss whose time is up keeps its movement phase in workShort: it brakes to a stop
// (kBossStopping), then sets off toward -x (kBossLeaving). Called each frame once its time limit
// has run out, after its own velocity step.
constexpr int16_t kBossStopping = 100;
constexpr int16_t kBossLeaving = 101;
void stopThenLeave(Enemy& boss);

// How far a fight has worn a boss (or its core) down: 0 above two thirds of its hit points, 1
// above one third, 2 from there on. Bosses change their attack at those marks.
int32_t thirdsLost(int64_t hitPoints, int64_t maxHitPoints);

// A phase change shown: the phase in workInt1, its frames counted from 0 in workInt2, the
// stage sound and every part the boss owns shaking for the given frames.
void enterBossPhase(Enemy& boss, int32_t phase, int stageSound, int16_t shakeFrames);

// A boss's first lines: stage target and time limit first, then, when the record itself ends
// the fight, its hit points and score from the base. Returns the row (nullptr: no boss).
const StageBoss* setUpBoss(Enemy& boss);
// The part whose fall ends the fight of boss kind `bossKind` in the current stage (its row's
// core): hit points of its own, from the row's base. Returns the row (nullptr: no boss, and the
// part is left as it was).
const StageBoss* setUpBossCore(EnemyPart& core, int32_t bossKind);
