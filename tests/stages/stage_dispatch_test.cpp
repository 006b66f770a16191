// The stage kinds run the handler of the stage in play, read afresh every frame; a kind whose
// cell is empty in that stage is kept, drawn and removed by the framework and does nothing.
#include "stages/stage_dispatch.h"
#include "enemies/enemy_world.h"

namespace {

using StageDispatchTest = EnemyWorldTest;

constexpr int32_t kGeneratorCode = 2;  // layer 0, stage kind 26
constexpr int32_t kEmptyCellCode = 9;  // layer 0, stage kind 33: no handler in stage 1

TEST_F(StageDispatchTest, AKindRunsTheHandlerOfTheStageInPlay) {
    const struct {
        int16_t stage;
        int16_t stateAfterAFrame;
    } cases[] = {
        {1, 2},   // stage 1's generator sets itself up
        {2, 2},   // and stage 2's its own
        {12, 1},  // past the last stage: no handler
        {0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        resetAllEnemies();
        resetEnemyLayerCounts();
        game.play.stage = c.stage;
        Enemy& e = spawn(kGeneratorCode, 300.0, 0.0);
        updateEnemy(e);
        EXPECT_EQ(e.state, c.stateAfterAFrame);
    }
}

TEST_F(StageDispatchTest, AKindWithAnEmptyCellStaysPutAndLeavesByTheMargin) {
    Enemy& inView = spawn(kEmptyCellCode, 100.0, 50.0);
    Enemy& outside = spawn(kEmptyCellCode, 340.0, 50.0);
    for (int frame = 0; frame < 200; ++frame)
        enemyFrame();
    EXPECT_EQ(inView.state, 1);
    EXPECT_EQ(inView.x, 100.0);
    EXPECT_EQ(inView.y, 50.0);
    EXPECT_EQ(outside.state, 0);
}

}  // namespace
