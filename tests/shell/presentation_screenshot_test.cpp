// Screenshot files: numbering, size and orientation, and the cases that take none.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"
#include "shell/presentation.h"
#include "shell/presentation_fixture.h"

namespace {
struct BmpPicture {
    int width = 0, height = 0;
    uint32_t topLeftQuarter = 0;  // colour at (20, 20)
    uint32_t bottomLeft = 0;      // colour at (20, height - 20)
};

uint32_t pixelAt(SDL_Surface* s, int x, int y) {
    uint32_t value = 0;
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    const int bytes = s->format->BytesPerPixel;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<uint32_t>(row[x * bytes + i]) << (8 * i);
    uint8_t r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return (r << 16) | (g << 8) | b;
}

bool readBmp(const std::filesystem::path& path, BmpPicture& out) {
    SDL_Surface* s = SDL_LoadBMP(path.c_str());
    if (s == nullptr) return false;
    out.width = s->w;
    out.height = s->h;
    out.topLeftQuarter = pixelAt(s, 20, 20);
    out.bottomLeft = pixelAt(s, 20, s->h - 20);
    SDL_FreeSurface(s);
    return true;
}

struct Span {
    int first = -1, last = -1;  // the first and last non-black column of a row
};

Span litColumns(const std::filesystem::path& path, int y) {
    Span span;
    SDL_Surface* s = SDL_LoadBMP(path.c_str());
    if (s == nullptr) return span;
    for (int x = 0; x < s->w; ++x) {
        if (pixelAt(s, x, y) == 0) continue;
        if (span.first < 0) span.first = x;
        span.last = x;
    }
    SDL_FreeSurface(s);
    return span;
}

// A red box in the picture's top-left corner, so the file shows which way it is turned.
void drawCornerMarker() {
    drawBox(0, 0, 40, 40, makeColor(255, 0, 0), 1);
}
}  // namespace

TEST_F(PresentationTest, PlainSideScreenshotIsThePictureAsDrawn) {
    startDisplay({0, 0, 0});
    game.options.screenshotNumber = 0;
    prepareFrameTarget();
    drawCornerMarker();
    pressScreenshot();
    ASSERT_TRUE(presentFrame());

    BmpPicture bmp;
    ASSERT_TRUE(readBmp(screenshotPath("SS0000.bmp"), bmp));
    EXPECT_EQ(bmp.width, 640);
    EXPECT_EQ(bmp.height, 480);
    EXPECT_EQ(bmp.topLeftQuarter, 0xff0000u);
    EXPECT_EQ(game.options.screenshotNumber, 1);
}

TEST_F(PresentationTest, OtherModesSaveTheUprightPicture) {
    const DisplayMode modes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 2}};
    game.options.screenshotNumber = 12345;  // more than four digits print in full
    const char* names[] = {"SS12345.bmp", "SS12346.bmp", "SS12347.bmp"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        startDisplay(modes[i]);
        prepareFrameTarget();
        drawCornerMarker();
        pressScreenshot();
        ASSERT_TRUE(presentFrame());

        BmpPicture bmp;
        ASSERT_TRUE(readBmp(screenshotPath(names[i]), bmp));
        EXPECT_EQ(bmp.width, 480);
        EXPECT_EQ(bmp.height, 640);
        if (modes[i].aspectRatio == 0) {
            // The picture's top-left corner ends up at the bottom left once turned upright.
            EXPECT_EQ(bmp.bottomLeft, 0xff0000u);
            EXPECT_EQ(bmp.topLeftQuarter, 0u);
        }
    }
    EXPECT_EQ(game.options.screenshotNumber, 12348);
}

// The upright screenshot is narrowed toward its own middle, so both screen sizes give the same
// centred, uncut picture.
TEST_F(PresentationTest, AspectScreenshotIsCentredAtEveryScreenSize) {
    struct Case {
        int16_t aspectRatio;
        int first, last;  // the picture's columns in the 480-wide file
    };
    constexpr Case kCases[] = {{0, 0, 479}, {1, 40, 439}, {2, 60, 419}};
    int number = 0;
    for (const Case& c : kCases) {
        for (const uint8_t large : {0, 1}) {
            for (const uint8_t vertical : {0, 1}) {
                if (!vertical && !large && c.aspectRatio == 0) continue;  // not upright
                SCOPED_TRACE(testing::Message() << "aspect " << c.aspectRatio << " large "
                                                << int(large) << " vertical " << int(vertical));
                startDisplay({vertical, large, c.aspectRatio});
                game.options.screenshotNumber = number;
                prepareFrameTarget();
                drawBox(0, 0, 640, 480, makeColor(255, 255, 255), 1);
                pressScreenshot();
                ASSERT_TRUE(presentFrame());
                char name[24];
                std::snprintf(name, sizeof name, "SS%04d.bmp", number++);
                const Span span = litColumns(screenshotPath(name), 320);
                EXPECT_EQ(span.first, c.first);
                EXPECT_EQ(span.last, c.last);
            }
        }
    }
}

// A lost counter file restarts the numbers at 0: the player's earlier pictures are skipped,
// never overwritten.
TEST_F(PresentationTest, ScreenshotTakesTheNextFreeNumber) {
    for (const char* name : {"SS0000.bmp", "SS0001.bmp", "SS0003.bmp"})
        std::ofstream(screenshotPath(name)) << "a player's picture";
    startDisplay({0, 0, 0});
    game.options.screenshotNumber = 0;
    const char* expected[] = {"SS0002.bmp", "SS0004.bmp"};
    for (const char* name : expected) {
        prepareFrameTarget();
        pressScreenshot();
        ASSERT_TRUE(presentFrame());
        game.input.padHeld[game.options.padConfig[6]] = 0;
        ASSERT_TRUE(presentFrame());
        BmpPicture bmp;
        EXPECT_TRUE(readBmp(screenshotPath(name), bmp)) << name;
    }
    EXPECT_EQ(game.options.screenshotNumber, 5);
    for (const char* name : {"SS0000.bmp", "SS0001.bmp", "SS0003.bmp"}) {
        std::ifstream file(screenshotPath(name));
        std::string text;
        std::getline(file, text);
        EXPECT_EQ(text, "a player's picture") << name;
    }
}

// Scenes restart the hold counters (the logo hands over to the title so): a key held across
// the change reads as pressed again but takes no second screenshot.
TEST_F(PresentationTest, HeldAcrossASceneChangeTakesOneScreenshot) {
    startDisplay({0, 0, 0});
    game.options.screenshotNumber = 0;
    int32_t& counter = game.input.padHeld[game.options.padConfig[6]];
    // The counter per presented frame: held, restarted by the next scene, let go, pressed again.
    constexpr int32_t kCounters[] = {1, 2, 3, 1, 2, 0, 1, 2};
    for (const int32_t value : kCounters) {
        counter = value;
        prepareFrameTarget();
        ASSERT_TRUE(presentFrame());
    }
    EXPECT_EQ(game.options.screenshotNumber, 2);
    EXPECT_TRUE(std::filesystem::exists(screenshotPath("SS0001.bmp")));
    EXPECT_FALSE(std::filesystem::exists(screenshotPath("SS0002.bmp")));
}

TEST_F(PresentationTest, NoScreenshotUnlessFreshlyPressedAndAllowed) {
    startDisplay({0, 0, 0});
    game.options.screenshotNumber = 7;
    const auto present = [] {
        prepareFrameTarget();
        ASSERT_TRUE(presentFrame());
    };

    game.input.padHeld[game.options.padConfig[6]] = 2;  // held since the previous frame
    present();
    pressScreenshot();
    game.scene.screenshotBlocked = 1;  // a configuration screen listens for keys
    present();
    game.scene.screenshotBlocked = 0;
    game.options.padConfig[6] = 99;  // a damaged mapping takes none and reads nothing wild
    present();
    EXPECT_EQ(game.options.screenshotNumber, 7);
    EXPECT_TRUE(std::filesystem::is_empty("ScreenShots"));

    game.options.padConfig[6] = 10;
    game.options.screenshotNumber = -1;  // screenshots switched off
    pressScreenshot();
    present();
    EXPECT_EQ(game.options.screenshotNumber, -1);
    EXPECT_TRUE(std::filesystem::is_empty("ScreenShots"));
}

TEST_F(PresentationTest, MissingFolderStillAdvancesTheNumber) {
    std::filesystem::remove_all("ScreenShots");
    for (DisplayMode mode : {DisplayMode{0, 0, 0}, DisplayMode{1, 1, 0}}) {
        startDisplay(mode);
        game.options.screenshotNumber = 3;
        prepareFrameTarget();
        pressScreenshot();
        EXPECT_TRUE(presentFrame());
        EXPECT_EQ(game.options.screenshotNumber, 4);
    }
    EXPECT_FALSE(std::filesystem::exists("ScreenShots"));
}
