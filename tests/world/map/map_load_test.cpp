// Loading a stage map: decoding of the six layers, markers, and refusing missing maps.
#include "platform/headless.h"
#include "platform/keycodes.h"
#include "shell/program.h"
#include "world/map/map_test_fixture.h"

namespace {

using MapLoadTest = MapTest;
// Layer indices in MapDraft's storage order; draft.set takes layer, column, row, while the decoded
// tables are indexed row first.
enum { kBack, kShadow, kTerrain, kKind, kCode, kParams };

TEST_F(MapLoadTest, LayerFourValuesBecomeShapesEventsAndRestartFlags) {
    MapDraft draft(40, 35);
    draft.set(kCode, 5, 10, 0x0D05);  // chip row 13, column 5: code 213
    // The decoder turns chip 8 into a full block and flags the enemy in the row below for respawn.
    draft.set(kCode, 6, 10, MapDraft::chip(8));
    draft.set(kCode, 7, 10, MapDraft::chip(26));
    draft.set(kCode, 8, 10, MapDraft::chip(50));
    draft.set(kCode, 9, 10, 0x0013);  // low byte 19: names no chip, stays empty
    draft.set(kCode, 12, 10, MapDraft::chip(70));
    draft.set(kCode, 13, 10, MapDraft::chip(46));
    // enter writes the draft as stage 2's map, loads it and restarts at the checkpoint; a failed
    // load ends the test here.
    ASSERT_TRUE(enter(draft));
    const MapState& map = game.map;
    EXPECT_EQ(map.eventCodes[10][5], 101);
    EXPECT_EQ(map.cellCodes[10][5], 33);  // upper-right quarter block
    EXPECT_EQ(map.cellCodes[10][6], 18);  // full block, and the enemy below respawns
    EXPECT_EQ(map.restartSpawn[11][6], 1);
    EXPECT_EQ(map.cellCodes[10][7], 0);  // nothing, and the enemy to the right respawns
    EXPECT_EQ(map.restartSpawn[10][8], 1);
    EXPECT_EQ(map.cellCodes[10][8], 50);
    EXPECT_EQ(map.cellCodes[10][9], 0);
    EXPECT_EQ(map.cellCodes[0][12], 70);  // speed markers live in row 0
    EXPECT_EQ(map.cellCodes[10][12], 0);
    EXPECT_EQ(map.cellCodes[34][13], 46);  // mode markers in row 34
}

TEST_F(MapLoadTest, ColumnMarkersSetTheStageFields) {
    MapDraft draft(60, 35);
    // Marker 80 at column 40 sets the stop x to 40 x 32 = 1280.
    draft.set(kCode, 40, 3, MapDraft::chip(80));
    // Each cell holding 81 counts as one target whatever its row, so these two give 2.
    draft.set(kCode, 2, 3, MapDraft::chip(81));
    draft.set(kCode, 3, 4, MapDraft::chip(81));
    // 83 at column 10 fills restart slot 0 with 320 and 85 at column 20 fills slot 2 with 640,
    // leaving slot 1 at -1.
    draft.set(kCode, 10, 0, MapDraft::chip(83));
    draft.set(kCode, 20, 0, MapDraft::chip(85));
    // Loop markers at columns 30 and 35 give start 30 and end 36, one past the 93 marker.
    draft.set(kCode, 30, 0, MapDraft::chip(92));
    draft.set(kCode, 35, 0, MapDraft::chip(93));
    ASSERT_TRUE(enter(draft));
    const MapState& map = game.map;
    EXPECT_EQ(map.stageEndStopX, 40 * 32);
    EXPECT_EQ(map.stageTargetsLeft, 2);
    EXPECT_EQ(map.restartX[0], 320);
    EXPECT_EQ(map.restartX[1], -1);
    EXPECT_EQ(map.restartX[2], 640);
    EXPECT_EQ(map.loopStart[0], 30);
    EXPECT_EQ(map.loopEnd[0], 36);
    EXPECT_EQ(map.loopStart[1], -1);
}

TEST_F(MapLoadTest, KindAndParameterLayers) {
    MapDraft draft(20, 35);
    // The stored kind is the chip minus 1, chip 0 meaning none: 1 gives 0 and 200 gives 199.
    draft.set(kKind, 3, 5, MapDraft::chip(0));  // the empty chip: no enemy
    draft.set(kKind, 4, 5, MapDraft::chip(1));  // kind code 0
    draft.set(kKind, 5, 5, MapDraft::chip(200));
    draft.set(kParams, 4, 5, MapDraft::chip(215));  // above 207: minus 208
    draft.set(kParams, 5, 5, MapDraft::chip(100));
    draft.set(kBack, 1, 1, MapDraft::chip(0x25));
    ASSERT_TRUE(enter(draft));
    const MapState& map = game.map;
    EXPECT_EQ(map.spawnKinds[5][3], -1);
    EXPECT_EQ(map.spawnKinds[5][4], 0);
    EXPECT_EQ(map.spawnKinds[5][5], 199);
    // Column 3 has no parameter chip and no enemy, yet reads the default 8.
    EXPECT_EQ(map.spawnParams[5][3], 8);
    EXPECT_EQ(map.spawnParams[5][4], 7);
    EXPECT_EQ(map.spawnParams[5][5], 100);
    // chip(0x25) is stored as 0x0205 and decodes back to 37; an unset background cell reads -1.
    EXPECT_EQ(map.backTiles[1][1], 0x25);
    EXPECT_EQ(map.backTiles[1][2], -1);
    EXPECT_EQ(map.mapWidth, 20);
}

TEST_F(MapLoadTest, MissingOrDamagedMapFailsWithOneLineNamingTheFile) {
    // Nothing is written for stage 3, so the load fails with exactly one line naming the path.
    game.play.stage = 3;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(loadStage());
    std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("data_noenc/map/stage03/map.fmf"), std::string::npos);
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);

    // A backdrop stage needs its backdrop map too.
    MapDraft(10, 35).write(stageMapPath(7));
    game.play.stage = 7;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(loadStage());
    message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("data_noenc/map/stage07/mapbg.fmf"), std::string::npos);

    // Nine bytes are shorter than any header, so this map is refused.
    writeTextFile(stageMapPath(4), "FMF_short");
    game.play.stage = 4;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(loadStage());
    ::testing::internal::GetCapturedStderr();
}

TEST_F(MapLoadTest, ChipSetsByStage) {
    struct Case {
        int stage, set, terrainFrom, backgroundFrom;
        bool ground;
    };
    for (const Case& c :
         {Case{1, 1, 384, 448, true}, Case{4, 1, 384, 448, true}, Case{5, 5, 448, 448, true},
          Case{6, 5, 448, 448, true}, Case{7, 7, 512, 512, false}, Case{11, 7, 512, 512, false}}) {
        // Stages 1 and 4 use set 1, 5 and 6 set 5, 7 and 11 set 7; only the set-7 stages run
        // without groundMode.
        EXPECT_EQ(selectChipSet(c.stage), c.set) << c.stage;
        EXPECT_EQ(game.map.terrainAnimatedFrom, c.terrainFrom) << c.stage;
        EXPECT_EQ(game.map.backgroundAnimatedFrom, c.backgroundFrom) << c.stage;
        EXPECT_EQ(game.map.groundMode != 0, c.ground) << c.stage;
    }
}

// Enter on every other frame gets past the logo and the title into stage 1; a run that is
// still going after that many frames is closed.
void pressEnterOnAlternateFrames(int frame, void*) {
    // The key is down on even frames and up on odd ones, giving a new press every two frames.
    headlessSetKey(kKeyReturn, frame % 2 == 0);
    // Past frame 600 the window closes, so a run that never fails still ends.
    if (frame > 600) headlessCloseWindow();
}

TEST_F(MapLoadTest, MissingStageMapEndsTheProgramWithStatusOne) {
    // No stage maps exist in the fixture's temporary folder, so once Enter reaches stage 1 its
    // load fails and runProgram returns 1.
    enableHeadless(HeadlessConfig{.noPixels = true});
    headlessSetFrameHook(&pressEnterOnAlternateFrames, nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runProgram(), 1);
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("data_noenc/map/stage01/map.fmf"), std::string::npos);
    // Hook and keys are cleared before headless mode is switched off, so later tests start without
    // them.
    headlessSetFrameHook(nullptr, nullptr);
    headlessReleaseAllKeys();
    disableHeadless();
}

}  // namespace
