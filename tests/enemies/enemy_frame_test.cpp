// One enemy's frame: freed slots, the field limit, timers, terrain cover, the kill request and
// the stage targets whose fall ends the stage.
#include "enemies/enemy_world.h"
#include "world/map/map_cells.h"

namespace {

using EnemyFrameTest = EnemyWorldTest;

TEST_F(EnemyFrameTest, FreedSlotIsBackAtItsStartValuesOneFrameLater) {
    Enemy& e = target(0.0, 0.0, 100);
    e.workInt1 = 42;
    e.state = 0;
    enemyFrame();
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.workInt1, 0);
    EXPECT_EQ(e.hitRadius[0], -1);
    EXPECT_EQ(e.slotIndex, kEnemyLayerRanges[kInertLayer].firstSlot);
}

TEST_F(EnemyFrameTest, LeavingTheFieldFreesUnlessTheMarginIsNegative) {
    struct Case {
        double x;
        int16_t removeMargin;
        int16_t state;
    };
    const Case cases[] = {{384.0, 64, 2}, {384.5, 64, 0}, {-5000.0, -1, 2}, {0.0, 0, 2}};
    for (const Case& c : cases) {
        Enemy& e = target(c.x, 0.0, 100);
        e.removeMargin = c.removeMargin;
        updateEnemy(e);
        EXPECT_EQ(e.state, c.state) << "x " << c.x << " margin " << c.removeMargin;
        e.state = 0;
        updateEnemy(e);
    }
}

TEST_F(EnemyFrameTest, KillRequestDestroysOnlyAnActiveEnemy) {
    Enemy& active = target(0.0, 0.0, 100);
    Enemy& spawned = spawn(kInertCode, 0.0, 0.0);
    active.killRequest = spawned.killRequest = 1;
    enemyFrame();
    EXPECT_EQ(active.state, 3);
    EXPECT_EQ(spawned.state, 1);
}

// Terrain holds a covered ground enemy's fire: its timer stays at 0 and its cool-down at 48.
TEST_F(EnemyFrameTest, GroundEnemyUnderTerrainIsCoveredAndCannotFire) {
    // World (0, 0) lies in map cell (10, 17) with the scroll at 0.
    setMapCell(17, 10, 18);
    Enemy& covered = target(0.0, 0.0, 100);
    covered.hitClass = 3;
    Enemy& open = target(64.0, 0.0, 100);
    open.hitClass = 3;
    for (int frame = 0; frame < 30; ++frame)
        enemyFrame();
    EXPECT_EQ(covered.hitClass, 4);
    EXPECT_EQ(covered.fireTimer, 0);
    EXPECT_EQ(covered.fireCooldown, 48);
    EXPECT_EQ(open.hitClass, 3);
    EXPECT_EQ(open.fireTimer, 30);
}

struct TargetCase {
    const char* name;
    int16_t finalState;  // the state the last target is left in
};

class StageTargetTest : public EnemyWorldTest,
                        public ::testing::WithParamInterface<TargetCase> {};

// The last target gone, in any way that counts, starts the stage end and a music cue that fades
// the tune. A cue spawned into a higher slot of the layer sets itself up in the same frame; one
// that takes the freed target's own slot waits for the next.
TEST_P(StageTargetTest, LastTargetEndsTheStageOnce) {
    game.enemyTables.stageTargetsRemaining = 2;
    Enemy& last = target(50.0, 0.0, 100);
    Enemy& first = target(0.0, 0.0, 100);
    first.isStageTarget = last.isStageTarget = 1;
    first.state = 0;  // freed by someone else: it still counts as gone
    enemyFrame();
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 1);
    EXPECT_EQ(game.map.stageEndCounter, 0);

    last.state = GetParam().finalState;
    enemyFrame();
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 0);
    EXPECT_EQ(game.map.stageEndCounter, 1);
    const Enemy* cue = nullptr;
    for (const Enemy& e : enemies) {
        if (e.state != 0 && e.kind == 23) cue = &e;
    }
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(cue->state, cue->slotIndex > last.slotIndex ? 2 : 1);
    enemyFrame();
    EXPECT_GE(cue->state, 2);
    EXPECT_EQ(cue->workShort, 5);

    Enemy& another = target(0.0, 50.0, 100);
    another.isStageTarget = 1;
    another.state = 0;
    game.map.stageEndCounter = 3;
    enemyFrame();
    EXPECT_EQ(game.map.stageEndCounter, 3);
}

INSTANTIATE_TEST_SUITE_P(Ways, StageTargetTest,
                         ::testing::Values(TargetCase{"freed", 0}, TargetCase{"withdrawn", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyFrameTest, DestroyedTargetIsNotGoneUntilFreed) {
    game.enemyTables.stageTargetsRemaining = 1;
    Enemy& boss = target(0.0, 0.0, 100);
    boss.isStageTarget = 1;
    boss.state = 3;
    enemyFrame();
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 1);
    boss.state = 0;
    enemyFrame();
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 0);
}

}  // namespace
