// The window and the screen: where the picture goes on the output, where a window fits on the
// desktop, full screen granted or refused, and a screen mode that cannot be made.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/window_geometry.h"

namespace {

TEST(WindowGeometry, PictureFillsTheLargestBoxOfItsShape) {
    struct Case {
        int outW, outH, shapeW, shapeH;
        ScreenRect expected;
    };
    constexpr Case kCases[] = {
        {640, 480, 640, 480, {0, 0, 640, 480}},
        {1920, 1080, 4, 3, {240, 0, 1440, 1080}},
        {1920, 1080, 16, 9, {0, 0, 1920, 1080}},
        {1920, 1080, 16, 10, {96, 0, 1728, 1080}},
        {1920, 1200, 16, 10, {0, 0, 1920, 1200}},
        {1280, 1024, 16, 9, {0, 152, 1280, 720}},
        {996, 747, 1024, 768, {0, 0, 996, 747}},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(fitShape(c.outW, c.outH, c.shapeW, c.shapeH), c.expected)
            << c.outW << "x" << c.outH << " as " << c.shapeW << ":" << c.shapeH;
    }
}

TEST(WindowGeometry, WindowKeptInsideTheUsableArea) {
    struct Case {
        const char* name;
        ScreenRect usable;
        WindowBorders borders;
        int width, height;
        ScreenRect expected;  // the window's inside
    };
    constexpr Case kCases[] = {
        {"fits, centred", {0, 0, 1280, 1024}, {0, 0, 0, 0}, 640, 480, {320, 272, 640, 480}},
        {"large on a screen of its own size, title bar", {0, 0, 1024, 768}, {20, 1, 1, 1}, 1024,
         768, {14, 20, 996, 747}},
        {"laptop with a top panel", {0, 28, 1366, 740}, {24, 0, 0, 0}, 1024, 768,
         {206, 52, 954, 716}},
        {"second monitor", {1920, 0, 1280, 1024}, {0, 0, 0, 0}, 1024, 768, {2048, 128, 1024, 768}},
        {"no room at all", {0, 0, 10, 10}, {20, 1, 1, 1}, 640, 480, {1, 20, 640, 480}},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(placeWindow(c.usable, c.borders, c.width, c.height), c.expected) << c.name;
}

TEST(WindowGeometry, FullScreenCountsAsRefusedOnlyAfterTheGrace) {
    struct Case {
        int realW, realH;
        int32_t waitedMs;
        FullScreenVerdict expected;
    };
    constexpr Case kCases[] = {
        {1920, 1080, 0, FullScreenVerdict::kGranted},
        {640, 480, 0, FullScreenVerdict::kWaiting},
        {640, 480, kFullScreenGraceMs - 1, FullScreenVerdict::kWaiting},
        {640, 480, kFullScreenGraceMs, FullScreenVerdict::kRefused},
        {1920, 1080, 5 * kFullScreenGraceMs, FullScreenVerdict::kGranted},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(judgeFullScreen(1920, 1080, c.realW, c.realH, c.waitedMs), c.expected)
            << c.realW << " after " << c.waitedMs << " ms";
    }
}

// A headless library with a desktop of its own, started in the given window mode.
class ScreenTest : public ::testing::Test {
protected:
    void start(HeadlessConfig config, int windowed) {
        config.framePeriodMs = 17;
        enableHeadless(config);
        setWindowMode(windowed);
        ASSERT_EQ(initLibrary(), 0);
    }
    void TearDown() override {
        endLibrary();
        disableHeadless();
    }
    // Fills the back buffer red and shows it.
    static void showRedFrame() {
        setDrawTarget(kBackBuffer);
        drawBox(0, 0, 1024, 768, makeColor(255, 0, 0), 1);
        processMessages();
        flipScreen();
    }
    static bool red(int x, int y) { return headlessPresentedPixel(x, y) == 0xFF0000u; }
};

TEST_F(ScreenTest, FullScreenShowsTheBackBufferInTheAskedProportions) {
    start({.desktopWidth = 1920, .desktopHeight = 1080}, 0);
    showRedFrame();
    EXPECT_EQ(headlessPresentedWidth(), 1920);
    EXPECT_EQ(headlessPresentedHeight(), 1080);
    EXPECT_FALSE(red(239, 540));  // 4:3 until told otherwise
    EXPECT_TRUE(red(240, 540));
    EXPECT_TRUE(red(1679, 540));
    EXPECT_FALSE(red(1680, 540));

    setFullScreenAspect(16, 9);
    showRedFrame();
    EXPECT_TRUE(red(0, 540));
    EXPECT_TRUE(red(1919, 1079));

    // A window shows the mode's picture as it is, whatever the full-screen proportions.
    setWindowMode(1);
    showRedFrame();
    EXPECT_EQ(headlessPresentedWidth(), 640);
    EXPECT_EQ(headlessPresentedHeight(), 480);
    EXPECT_TRUE(red(0, 0));
    EXPECT_TRUE(red(639, 479));
}

// Without a window manager the window keeps the mode's size while SDL assumes the desktop's;
// once the grace is over the game plays in a window of the mode's size, the whole picture seen.
TEST_F(ScreenTest, RefusedFullScreenFallsBackToAWindow) {
    start({.desktopWidth = 1280, .desktopHeight = 1024, .refuseFullScreen = true}, 0);
    showRedFrame();
    EXPECT_EQ(headlessPresentedWidth(), 1280);  // still waiting for the window manager
    headlessAdvanceClock(kFullScreenGraceMs);
    showRedFrame();
    EXPECT_EQ(headlessPresentedWidth(), 640);
    EXPECT_EQ(headlessPresentedHeight(), 480);
    EXPECT_TRUE(red(0, 0));
    EXPECT_TRUE(red(639, 479));

    // A granted request stays full screen however long it is watched.
    endLibrary();
    disableHeadless();
    start({.desktopWidth = 1280, .desktopHeight = 1024}, 0);
    headlessAdvanceClock(5 * kFullScreenGraceMs);
    showRedFrame();
    EXPECT_EQ(headlessPresentedWidth(), 1280);
}

// A renderer that cannot make the large back buffer keeps the mode in force, and everything
// still draws to a live buffer.
TEST_F(ScreenTest, ModeThatCannotBeMadeKeepsTheOldOne) {
    start({.maxTextureSide = 800}, 1);
    ASSERT_EQ(setGraphMode(640, 480, 32, 60), 0);
    EXPECT_EQ(setGraphMode(1024, 768, 32, 60), -1);
    int width = 0, height = 0;
    getGraphMode(&width, &height);
    EXPECT_EQ(width * 10000 + height, 6400480);
    drawBox(600, 400, 640, 480, makeColor(0, 255, 0), 1);
    EXPECT_EQ(readTargetPixel(639, 479), 0x00FF00u);
    flipScreen();
    EXPECT_EQ(headlessPresentedWidth(), 640);
    EXPECT_EQ(headlessPresentedPixel(639, 479), 0x00FF00u);
}

}  // namespace
