// Frame pacing on the virtual clock, frame skipping and the ends of a scene.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/presentation.h"
#include "shell/presentation_fixture.h"

namespace {
// The virtual clock stands still on each flip, so only the pacing moves it.
class PacingTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        endLibrary();
        HeadlessConfig config;
        config.framePeriodMs = 0;
        enableHeadless(config);
        ASSERT_EQ(initLibrary(), 0);
        startDisplay({0, 0, 0});
        game.present.framePeriodMs = 17;
        game.present.lastFrameMs = headlessClockMs();
    }

    // Puts the clock at `ms` as the previous frame's end.
    static void startClockAt(uint32_t ms) {
        headlessAdvanceClock(static_cast<int>(ms - static_cast<uint32_t>(headlessClockMs())));
        game.present.lastFrameMs = headlessClockMs();
    }
    static int32_t msSince(int32_t earlier) {
        return static_cast<int32_t>(static_cast<uint32_t>(headlessClockMs()) -
                                    static_cast<uint32_t>(earlier));
    }
};

// Starting times that cross the clock's sign change (after about 25 days of running) and its
// wrap to zero (after about 50) within a few frames.
constexpr uint32_t kClockStarts[] = {0, 0x7FFFFFF0u, 0xFFFFFFE0u};
}  // namespace

TEST_F(PacingTest, FramesAreAtLeastOnePeriodApart) {
    struct Case {
        int workMs;      // time the frame's own work took
        int expectedMs;  // from one frame's end to the next
    };
    const Case cases[] = {{0, 17}, {5, 17}, {16, 17}, {17, 17}, {30, 30}};
    for (const uint32_t start : kClockStarts) {
        startClockAt(start);
        for (const Case& c : cases) {
            const int32_t before = headlessClockMs();
            headlessAdvanceClock(c.workMs);
            ASSERT_TRUE(presentFrame());
            EXPECT_EQ(msSince(before), c.expectedMs)
                << "start " << start << ", work " << c.workMs << " ms";
            EXPECT_EQ(game.present.lastFrameMs, headlessClockMs());
        }
    }
}

TEST_F(PacingTest, FpsCountedOnceASecond) {
    for (const uint32_t start : kClockStarts) {
        startClockAt(start - 500);  // the clock changes sign or wraps during the second
        game.present.fpsLastMs = headlessClockMs();
        game.present.fpsFrames = 0;
        game.present.fpsValue = 0;
        int frames = 0;
        while (game.present.fpsValue == 0 && frames < 200) {
            ASSERT_TRUE(presentFrame());
            ++frames;
        }
        // The 60th frame is counted 59 x 17 = 1003 ms after the start: the first figure is 60.
        EXPECT_EQ(frames, 60) << "start " << start;
        EXPECT_EQ(game.present.fpsValue, 60);
        EXPECT_EQ(game.present.fpsFrames, 0);
    }
}

TEST_F(PacingTest, SkippedFrameIsNotPresentedNorPaced) {
    const int presented = headlessFramesPresented();
    const int32_t clock = headlessClockMs();
    game.present.frameSkip = 3;
    game.present.fpsFrames = 5;
    EXPECT_TRUE(presentFrame());
    EXPECT_EQ(headlessFramesPresented(), presented);
    EXPECT_EQ(headlessClockMs(), clock);
    EXPECT_EQ(game.present.fpsFrames, 5);
}

TEST_F(PacingTest, DisplayRestartAndWindowCloseEndTheScene) {
    const int presented = headlessFramesPresented();
    game.scene.displayRestart = 1;
    EXPECT_FALSE(presentFrame());
    EXPECT_EQ(headlessFramesPresented(), presented);  // ends before showing anything

    game.scene.displayRestart = 0;
    headlessCloseWindow();
    EXPECT_FALSE(presentFrame());
    EXPECT_EQ(headlessFramesPresented(), presented + 1);  // the frame is still shown
}
