// The menu model every menu shares: cursor wrap and repeat, the confirm count and the blink.
#include "menus/menu_model.h"

#include <gtest/gtest.h>

#include "input/buttons.h"
#include "input/input.h"
#include "shell/temp_game_folder.h"

namespace {

void holdDirection(int direction, int32_t frames) {
    game.input.padHeld[directionSlot(direction)] = frames;
}

}  // namespace

TEST(MenuModel, TheCursorMovesOnAPressAndEveryFrameFromThe17thHeldAndWraps) {
    struct Case {
        int32_t upHeld;
        int32_t downHeld;
        int16_t cursor, first, count;
        int16_t expected;
    };
    const Case cases[] = {
        {0, 1, 2, 0, 6, 3},   // pressed
        {0, 2, 2, 0, 6, 2},   // held: no repeat yet
        {0, 16, 2, 0, 6, 2},  // the 16th frame held still waits
        {0, 17, 2, 0, 6, 3},  // from the 17th on, every frame
        {0, 9999, 2, 0, 6, 3}, {1, 0, 2, 0, 6, 1}, {1, 1, 2, 0, 6, 1},  // up wins
        {0, 1, 5, 0, 6, 0},                         // past the last item: the first
        {1, 0, 0, 0, 6, 5},                         // above the first: the last
        {1, 0, 1, 1, 3, 2},                         // a first item other than 0
        {0, 1, 2, 1, 3, 1},    {0, 1, 0, 0, 0, 0},  // no items: never below 0
        {1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "up " << c.upHeld << " down " << c.downHeld << " cursor " << c.cursor
                     << " of " << c.first << ".." << c.count);
        resetGameState();
        holdDirection(kPadUp, c.upHeld);
        holdDirection(kPadDown, c.downHeld);
        EXPECT_EQ(menuCursor(c.cursor, c.first, c.count), c.expected);
    }
}

TEST(MenuModel, AConfirmActs23FramesAfterThePressWhileTheItemBlinksEveryTwoFrames) {
    resetGameState();
    int16_t counter = 0;
    startConfirm(counter);
    std::string blink = itemLit(true, counter) ? "#" : ".";
    int framesToAct = 0;
    while (!confirmCountActs(counter)) {
        ++framesToAct;
        blink += itemLit(true, counter) ? "#" : ".";
    }
    EXPECT_EQ(framesToAct + 1, 23);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(blink, "..##..##..##..##..##..#");
    EXPECT_TRUE(itemLit(true, 0));
    EXPECT_FALSE(itemLit(false, 0));
    EXPECT_FALSE(confirmCountActs(counter));  // an idle count stays idle
}

TEST(MenuModel, WrappedStepsStayInRangeForNegativesAndAMissingRange) {
    struct Case {
        int value, step, modulus, expected;
    };
    const Case cases[] = {{0, -1, 10, 9}, {9, 1, 10, 0}, {5, -1, 6, 4}, {6, 1, 2, 1},
                          {0, -1, 1, 0},  {3, 1, 0, 0},  {0, -1, 0, 0}, {-7, 0, 3, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(wrapStep(c.value, c.step, c.modulus), c.expected)
            << c.value << " + " << c.step << " mod " << c.modulus;
}

TEST(MenuModel, AKeyThatLeavesAScenePressesOnlyAfterItWasSeenUp) {
    resetGameState();
    FreshKey escape = freshKey(kKeyEscape);
    const int32_t held[] = {1, 2, 0, 0, 1, 2, 0, 1};
    const bool pressed[] = {false, false, false, false, true, false, false, true};
    for (int frame = 0; frame < 8; ++frame) {
        game.input.keyHeld[kKeyEscape] = held[frame];
        EXPECT_EQ(freshKeyPressed(escape), pressed[frame]) << "frame " << frame;
    }
}
