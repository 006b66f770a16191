// Screenshot files: numbering, size and orientation, and the cases that take none.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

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
