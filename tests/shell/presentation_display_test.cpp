// Where the composed 640 x 480 picture lands on the screen in every display mode.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/presentation.h"
#include "shell/presentation_fixture.h"

namespace {
struct Marker {
    int x1, y1, x2, y2;  // in the 640 x 480 picture
    uint32_t colour;
};

// Two opposite corners and an off-centre box: any flip or quarter turn moves one of them.
constexpr Marker kMarkers[] = {
    {0, 0, 40, 40, 0xff0000},
    {600, 440, 640, 480, 0x0000ff},
    {300, 100, 340, 140, 0x00ff00},
};

struct ModeCase {
    const char* name;
    DisplayMode mode;
    int screenWidth, screenHeight;
    // SIDE: the picture spans x left..right; VERTICAL: the upright band spans left..right.
    int left, right;
};

constexpr ModeCase kModes[] = {
    {"side 640 4:3", {0, 0, 0}, 640, 480, 0, 640},
    {"side 640 16:10", {0, 0, 1}, 640, 480, 53, 587},
    {"side 640 16:9", {0, 0, 2}, 640, 480, 80, 560},
    {"side 1024 4:3", {0, 1, 0}, 1024, 768, 0, 1024},
    {"side 1024 16:10", {0, 1, 1}, 1024, 768, 85, 939},
    {"side 1024 16:9", {0, 1, 2}, 1024, 768, 128, 896},
    {"vertical 640 4:3", {1, 0, 0}, 640, 480, 140, 500},
    {"vertical 640 16:10", {1, 0, 1}, 640, 480, 170, 470},
    {"vertical 640 16:9", {1, 0, 2}, 640, 480, 185, 455},
    {"vertical 1024 4:3", {1, 1, 0}, 1024, 768, 224, 800},
    {"vertical 1024 16:10", {1, 1, 1}, 1024, 768, 272, 752},
    {"vertical 1024 16:9", {1, 1, 2}, 1024, 768, 296, 728},
};

struct ScreenPoint {
    int x, y;
};

// Where picture point (px, py) is expected on the screen.
ScreenPoint expectedPosition(const ModeCase& c, double px, double py) {
    const double span = c.right - c.left;
    if (c.mode.verticalScreen) {
        // Turned back a quarter turn: the picture's top edge runs up the band's left side.
        return {static_cast<int>(c.left + py * span / 480.0),
                static_cast<int>(c.screenHeight - px * c.screenHeight / 640.0)};
    }
    return {static_cast<int>(c.left + px * span / 640.0),
            static_cast<int>(py * c.screenHeight / 480.0)};
}
}  // namespace

TEST_F(PresentationTest, EveryDisplayModePlacesThePicture) {
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(c.name);
        startDisplay(c.mode);
        prepareFrameTarget();
        const bool plain = !c.mode.verticalScreen && !c.mode.largeScreen && !c.mode.aspectRatio;
        EXPECT_EQ(game.present.frameTargetActive, plain ? 0 : 1);
        for (const Marker& m : kMarkers) {
            drawBox(m.x1, m.y1, m.x2, m.y2,
                    makeColor(m.colour >> 16, (m.colour >> 8) & 255, m.colour & 255), 1);
        }
        ASSERT_TRUE(presentFrame());
        ASSERT_EQ(headlessPresentedWidth(), c.screenWidth);
        ASSERT_EQ(headlessPresentedHeight(), c.screenHeight);

        for (const Marker& m : kMarkers) {
            const ScreenPoint p = expectedPosition(c, (m.x1 + m.x2) / 2.0, (m.y1 + m.y2) / 2.0);
            EXPECT_EQ(headlessPresentedPixel(p.x, p.y), m.colour)
                << "marker " << m.colour << " expected at " << p.x << "," << p.y;
        }
        const ScreenPoint empty = expectedPosition(c, 200, 300);
        EXPECT_EQ(headlessPresentedPixel(empty.x, empty.y), 0u);
        // Outside the picture (panels missing in this test) the screen stays black.
        if (c.left > 2) {
            EXPECT_EQ(headlessPresentedPixel(c.left - 2, c.screenHeight / 2), 0u);
        }
    }
}

TEST_F(PresentationTest, SidePanelsMirroredAroundTheBand) {
    startDisplay({1, 0, 0});
    // A grey panel with a white stripe along its inner (right) edge.
    const int panel = makeDrawableImage(320, 384, 0);
    setDrawTarget(panel);
    drawBox(0, 0, 320, 384, makeColor(128, 128, 128), 1);
    drawBox(300, 0, 320, 384, makeColor(255, 255, 255), 1);
    game.present.bezelImage = panel;
    game.present.bezelFade = 255;

    prepareFrameTarget();
    ASSERT_TRUE(presentFrame());
    EXPECT_EQ(headlessPresentedPixel(60, 240), 0x808080u);   // left panel
    EXPECT_EQ(headlessPresentedPixel(130, 240), 0xffffffu);  // its inner edge at the band
    EXPECT_EQ(headlessPresentedPixel(510, 240), 0xffffffu);  // mirrored: inner edge again
    EXPECT_EQ(headlessPresentedPixel(600, 400), 0x808080u);  // right panel, lower copy
    releaseHandle(panel);
}

TEST_F(PresentationTest, SidePanelsFadeInOverThirtyTwoFrames) {
    startDisplay({1, 0, 0});
    game.present.bezelFade = 0;
    prepareFrameTarget();
    for (int frame = 1; frame <= 33; ++frame) {
        ASSERT_TRUE(presentFrame());
        if (frame == 31) {
            EXPECT_EQ(game.present.bezelFade, 248);
        }
    }
    EXPECT_EQ(game.present.bezelFade, 255);
}

// On a desktop full screen the aspect setting narrows the picture and the full screen widens it
// back to the setting's proportions: on the matching monitor a square stays square.
TEST_F(PresentationTest, WideFullScreenKeepsTheTrueProportions) {
    struct Monitor {
        int16_t aspectRatio;
        int width, height;
    };
    constexpr Monitor kMonitors[] = {{0, 1600, 1200}, {1, 1920, 1200}, {2, 1920, 1080}};
    for (const Monitor& m : kMonitors) {
        endLibrary();
        enableHeadless({.desktopWidth = m.width, .desktopHeight = m.height});
        setWindowMode(0);
        ASSERT_EQ(initLibrary(), 0);
        for (const uint8_t vertical : {0, 1}) {
            for (const uint8_t large : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "aspect " << m.aspectRatio << " vertical "
                                                << int(vertical) << " large " << int(large));
                startDisplay({vertical, large, m.aspectRatio});
                applyFullScreenAspect();
                prepareFrameTarget();
                drawBox(260, 180, 380, 300, makeColor(255, 255, 255), 1);
                ASSERT_TRUE(presentFrame());
                ASSERT_EQ(headlessPresentedWidth(), m.width);
                // Filtered edges count from half brightness on.
                const auto lit = [](int x, int y) {
                    return (headlessPresentedPixel(x, y) & 0xff) >= 0x80;
                };
                int across = 0, down = 0;
                for (int x = 0; x < m.width; ++x)
                    across += lit(x, m.height / 2);
                for (int y = 0; y < m.height; ++y)
                    down += lit(m.width / 2, y);
                // The screen's height holds the picture's 480 lines, or turned upright its 640
                // columns.
                EXPECT_NEAR(down, 120 * m.height / (vertical ? 640 : 480), 2);
                EXPECT_NEAR(across, down, 2);
            }
        }
    }
    endLibrary();
    enableHeadless(HeadlessConfig{});
    setWindowMode(1);
    ASSERT_EQ(initLibrary(), 0);
}
