// The scroll step: loops, spawning at the leading edge, speed markers, restarts and the end
// of a stage.
#include "world/map/map_cells.h"
#include "world/map/map_test_fixture.h"

namespace {

using ScrollTest = MapTest;
enum { kKind = 3, kCode = 4, kParams = 5 };

TEST_F(ScrollTest, LoopHoldsUntilReleasedThenContinuesWithoutAJump) {
    MapDraft draft(300, 35);
    draft.set(kCode, 100, 0, MapDraft::chip(92));
    draft.set(kCode, 149, 0, MapDraft::chip(93));  // loop columns 100..149, end 150
    draft.set(kCode, 0, 0, MapDraft::chip(79));    // fast from the start: -7.5 px per frame
    ASSERT_TRUE(enter(draft));
    double previous = game.map.scrollX;
    int jumps = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        updateScroll();
        const double left = -game.map.scrollX;
        ASSERT_LT(left, 150 * 32);
        // Every column on screen shows a column of the map before the loop's end.
        ASSERT_LT(wrapMapColumn(static_cast<int>(left + 640) / 32), 150);
        if (game.map.scrollX > previous) ++jumps;
        previous = game.map.scrollX;
    }
    EXPECT_GT(jumps, 1);
    EXPECT_EQ(game.map.currentLoop, 0);

    game.map.loopState[0] = 1;  // stage code asks for the release
    previous = game.map.scrollX;
    for (int frame = 0; frame < 2000 && -game.map.scrollX < 160 * 32; ++frame) {
        const double speed = game.map.scrollSpeed;
        updateScroll();
        ASSERT_DOUBLE_EQ(game.map.scrollX, previous + speed) << "frame " << frame;
        previous = game.map.scrollX;
    }
    EXPECT_EQ(game.map.loopState[0], 2);
    EXPECT_GE(-game.map.scrollX, 160 * 32);
    EXPECT_EQ(wrapMapColumn(150), 150);
}

TEST_F(ScrollTest, ColumnsPastTheWidthReadZeroAndSpawnNothing) {
    MapDraft draft(30, 35);
    for (int row = 0; row < 35; ++row)
        draft.set(kCode, 29, row, MapDraft::chip(18));
    draft.set(kKind, 29, 4, MapDraft::chip(5));
    ASSERT_TRUE(enter(draft));
    EXPECT_EQ(mapCodeAtCell(29, 4), 18);
    EXPECT_EQ(mapCodeAtCell(30, 4), 0);
    EXPECT_EQ(mapCodeAtCell(999, 4), 0);
    EXPECT_EQ(mapCodeAtCell(5000, 4), 0);
    EXPECT_EQ(mapCodeAt(-1.0, 10.0), 0);
    EXPECT_EQ(mapCodeAt(29 * 32, 35 * 32), 0);
    scrollUntil(40 * 32);
    ASSERT_EQ(spawned().size(), 1u);
    EXPECT_EQ(spawned()[0].mapColumn, 29);
}

TEST_F(ScrollTest, EnemySpawnsWhenItsColumnReachesTheRightEdge) {
    MapDraft draft(100, 35);
    draft.set(kKind, 40, 10, MapDraft::chip(1));  // kind code 0, default parameters 8
    draft.set(kKind, 41, 10, MapDraft::chip(0));  // no enemy
    draft.set(kCode, 40, 10, MapDraft::chip(99));
    draft.set(kKind, 50, 2, MapDraft::chip(7));
    draft.set(kParams, 50, 2, MapDraft::chip(16 * 5 + 3));  // lead 8 columns, heading 192
    ASSERT_TRUE(enter(draft));
    scrollUntil(70 * 32);
    ASSERT_EQ(spawned().size(), 2u);
    const EnemySpawnBlock& first = spawned()[0];
    EXPECT_EQ(first.kindCode, 0);
    EXPECT_EQ(first.angle, 512);
    EXPECT_EQ(first.mapColumn, 40);
    EXPECT_EQ(first.mapRow, 10);
    EXPECT_EQ(first.imageIndex, 3);
    EXPECT_EQ(first.entryEdge, -1);
    EXPECT_EQ(first.placedFromMap, 1);
    EXPECT_EQ(first.y, 10 * 32 + 16 - 560);
    EXPECT_GT(first.x, 288.0);  // just inside the right edge
    EXPECT_LE(first.x, 320.0);

    const EnemySpawnBlock& led = spawned()[1];
    EXPECT_EQ(led.kindCode, 6);
    EXPECT_EQ(led.angle, 192);
    EXPECT_EQ(led.entryEdge, 0);
    EXPECT_LE(led.x, 320.0 - 8 * 32);  // appeared 8 columns after reaching the edge
    EXPECT_GT(led.x, 288.0 - 8 * 32);
}

TEST_F(ScrollTest, SpeedMarkersSetTheTargetSpeed) {
    for (const auto& [code, speed] : {std::pair{64, 0.0}, std::pair{79, -7.5}, {66, -1.0}}) {
        SCOPED_TRACE(code);
        SetUp();
        MapDraft draft(100, 35);
        draft.set(kCode, 30, 5, MapDraft::chip(code));
        ASSERT_TRUE(enter(draft));
        EXPECT_EQ(game.map.targetScrollSpeed, -1.0);
        scrollUntil(30 * 32 - 640 + 32);
        for (int frame = 0; frame < 100; ++frame)
            updateScroll();
        EXPECT_EQ(game.map.targetScrollSpeed, speed);
        EXPECT_DOUBLE_EQ(game.map.scrollSpeed, speed);
    }
}

TEST_F(ScrollTest, RestartPositions) {
    MapDraft draft(100, 35);
    ASSERT_TRUE(enter(draft));
    EXPECT_EQ(game.map.scrollX, 0.0);  // no marker 83: the map's start

    SetUp();
    draft.set(kCode, 10, 0, MapDraft::chip(83));
    draft.set(kCode, 30, 0, MapDraft::chip(84));
    draft.set(kCode, 30, 1, MapDraft::chip(72));  // speed marker in the restart column
    draft.set(kKind, 35, 6, MapDraft::chip(3));
    draft.set(kCode, 35, 5, MapDraft::chip(8));  // respawn the enemy below at a restart
    draft.set(kKind, 36, 6, MapDraft::chip(3));  // not flagged
    ASSERT_TRUE(enter(draft));
    EXPECT_EQ(game.map.scrollX, -320.0);
    EXPECT_EQ(game.ship.playerX, -160.0);
    EXPECT_EQ(game.ship.cameraY, -320.0);

    scrollUntil(30 * 32 + 1);
    EXPECT_EQ(game.map.checkpointIndex, 1);
    spawned().clear();
    game.map.scrollX = -5000.0;  // the ship is lost somewhere further on
    restartAtCheckpoint();
    EXPECT_EQ(game.map.scrollX, -960.0);
    EXPECT_EQ(game.map.scrollSpeed, -4.0);
    updateScroll();
    ASSERT_EQ(spawned().size(), 1u);  // the flagged enemy in reach, and only that one
    EXPECT_EQ(spawned()[0].mapColumn, 35);
    EXPECT_EQ(spawned()[0].entryEdge, 0);
}

TEST_F(ScrollTest, StageEndSequence) {
    MapDraft draft(200, 35);
    draft.set(kCode, 60, 3, MapDraft::chip(80));
    ASSERT_TRUE(enter(draft));
    game.map.stageEndCounter = 1;
    updateScroll();
    EXPECT_EQ(game.map.targetScrollSpeed, -2.4000000953674316);
    EXPECT_EQ(game.map.stageEndCounter, 1);  // waits for the stop column
    for (int frame = 0; frame < 10000 && game.map.stageEndCounter == 1; ++frame)
        updateScroll();
    EXPECT_GE(640.0 - game.map.scrollX, 60 * 32);
    EXPECT_LT(640.0 - game.map.scrollX, 60 * 32 + 3);
    EXPECT_EQ(game.map.stageEndCounter, 3);
    for (int frame = 0; frame < 336; ++frame)
        updateScroll();
    EXPECT_EQ(game.map.stageEndCounter, 339);
    EXPECT_EQ(game.ship.controlMode, 0);
    EXPECT_EQ(game.fx.explosionSoundsOn, 1);
    updateScroll();
    EXPECT_EQ(game.ship.controlMode, 1);      // auto-pilot from 340 on
    EXPECT_EQ(game.fx.explosionSoundsOn, 0);  // the tally is quiet
    EXPECT_EQ(game.images.resultImageLoaded, 1);
    for (int frame = 0; frame < 59; ++frame)
        updateScroll();
    EXPECT_EQ(game.map.stageEndCounter, 399);
    updateScroll();
    EXPECT_EQ(game.map.stageEndCounter, 1000);

    game.play.stageClearCounter = 499;
    updateScroll();
    EXPECT_EQ(game.play.stageClearCounter, 499);
    game.play.stageClearCounter = 500;
    game.ship.playerX = -150.0;  // not parked yet
    updateScroll();
    EXPECT_EQ(game.play.stageClearCounter, 500);
    game.ship.playerX = -160.0;
    updateScroll();
    EXPECT_EQ(game.play.stageClearCounter, 100000);

    restartAtCheckpoint();
    EXPECT_EQ(game.fx.explosionSoundsOn, 1);
}

// The opening controllers come once, at the first frame of a stage entered from its start;
// after that a lost ship restarts at the first checkpoint on every stage.
TEST_F(ScrollTest, TheOpeningSpawnsItsControllerAndMovesToTheFirstCheckpoint) {
    struct Case {
        int16_t stage;
        int kindCode;  // -1: none
    };
    for (const Case c : {Case{1, 185}, Case{2, -1}, Case{7, 97}, Case{11, 88}}) {
        SCOPED_TRACE(c.stage);
        SetUp();
        game.play.stage = c.stage;
        game.scene.sceneFrame = 1;
        spawnOpeningEnemies();
        ASSERT_EQ(spawned().size(), c.kindCode < 0 ? 0u : 1u);
        if (c.kindCode >= 0) {
            EXPECT_EQ(spawned()[0].kindCode, c.kindCode);
        }
        EXPECT_EQ(game.map.checkpointIndex, 1);
        spawnOpeningEnemies();  // past the opening, frame 1 spawns nothing more
        EXPECT_EQ(spawned().size(), c.kindCode < 0 ? 0u : 1u);
    }
}

TEST_F(ScrollTest, StageEndWithoutStopMarkerCountsAtOnce) {
    ASSERT_TRUE(enter(MapDraft(50, 35)));
    game.map.stageEndCounter = 1;
    updateScroll();
    EXPECT_EQ(game.map.stageEndCounter, 3);
    EXPECT_EQ(game.map.targetScrollSpeed, -1.0);
}

}  // namespace
