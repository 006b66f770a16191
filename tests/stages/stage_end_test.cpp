// A stage must always be able to end: when its last target falls, the loop the view is in
// lets the scroll run on to the stop marker.
#include "world/map/map_test_fixture.h"

namespace {

using StageEndTest = MapTest;
enum { kCode = 4 };

TEST_F(StageEndTest, TheLastTargetReleasesTheLoopAndTheScrollReachesTheStop) {
    MapDraft draft(300, 35);
    draft.set(kCode, 40, 1, MapDraft::chip(92));
    draft.set(kCode, 79, 1, MapDraft::chip(93));   // loop columns 40..79
    draft.set(kCode, 120, 1, MapDraft::chip(80));  // the stop past the loop
    draft.set(kCode, 0, 0, MapDraft::chip(72));    // -4 px per frame
    ASSERT_TRUE(enter(draft));
    scrollUntil(60 * 32);
    for (int frame = 0; frame < 1000; ++frame)
        updateScroll();
    ASSERT_EQ(game.map.currentLoop, 0);
    ASSERT_LT(-game.map.scrollX, 80 * 32);  // still looping

    game.map.stageEndCounter = 1;  // the last target has fallen
    for (int frame = 0; frame < 5000 && game.map.stageEndCounter == 1; ++frame)
        updateScroll();
    EXPECT_EQ(game.map.loopState[0], 2);
    EXPECT_GE(game.map.stageEndCounter, 3);
    EXPECT_GE(640.0 - game.map.scrollX, 120 * 32);
}

}  // namespace
