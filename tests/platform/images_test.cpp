// Loading images: the transparent colour, PNG alpha, cutting sheets into cells, bad files and
// handles, and saving the screen.
#include <SDL.h>

#include <filesystem>

#include "platform/headless_fixture.h"
#include "platform/platform.h"

namespace {

// Pixels are written as 0xAARRGGBB, while readTargetPixel gives back only the low 0xRRGGBB, so
// these two opaque colours read as 0xFF00FF and 0xFF0000.
constexpr uint32_t kMagenta = 0xFFFF00FF;
constexpr uint32_t kRed = 0xFFFF0000;

using Images = HeadlessPlatformTest;

// Over a white background: the first pixel of the loaded [magenta, red] image.
uint32_t firstPixelOverWhite(int image, int transparent) {
    // The white box makes a cleared pixel show as white instead of the black that an untouched
    // target reads as.
    drawBox(0, 0, 2, 1, makeColor(255, 255, 255), 1);
    drawImage(0, 0, image, transparent);
    return readTargetPixel(0, 0);
}

TEST_F(Images, TransparentColourClearsPixelsOfLaterLoads) {
    writeImage(path("keyed.bmp"), 2, 1, {kMagenta, kRed});
    const int before = loadImage(path("keyed.bmp").c_str());
    // The colour applies only to loads that come after it: `before` keeps its magenta pixel, while
    // `after` has it cleared.
    setTransparentColor(255, 0, 255);
    const int after = loadImage(path("keyed.bmp").c_str());
    ASSERT_GT(before, 0);
    ASSERT_GT(after, 0);
    EXPECT_EQ(firstPixelOverWhite(before, 1), 0xFF00FFu);
    EXPECT_EQ(firstPixelOverWhite(after, 1), 0xFFFFFFu);
    // With transparency off, the cleared pixel shows as black, so loading replaces its colour as
    // well as making it see-through.
    EXPECT_EQ(firstPixelOverWhite(after, 0), 0x000000u);  // drawn without transparency
    // The red second pixel is untouched by the key and is still on the target from the last draw.
    EXPECT_EQ(readTargetPixel(1, 0), 0xFF0000u);
}

TEST_F(Images, PngAlphaIsHonoured) {
    // 0x00FF0000 is red with alpha 0, so without any transparent colour set, the first pixel still
    // lets the white through.
    writeImage(path("alpha.png"), 2, 1, {0x00FF0000, kRed});
    const int image = loadImage(path("alpha.png").c_str());
    ASSERT_GT(image, 0);
    EXPECT_EQ(firstPixelOverWhite(image, 1), 0xFFFFFFu);
    EXPECT_EQ(readTargetPixel(1, 0), 0xFF0000u);
}

// A 3 x 2 sheet of 4 x 4 cells, each of its own colour.
constexpr uint32_t kCellColours[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0x808080};

void writeSheet(const std::string& path, int width, int height) {
    std::vector<uint32_t> pixels(size_t(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Cells go three to a row of 4 x 4 pixels: x = 5, y = 6 gives (6 / 4) * 3 + 5 / 4 = 3
            // + 1 = 4, the cyan 0x00FFFF. Any pixel past the sixth cell is black.
            const int cell = (y / 4) * 3 + x / 4;
            pixels[size_t(y * width + x)] = 0xFF000000 | (cell < 6 ? kCellColours[cell] : 0);
        }
    }
    writeImage(path, width, height, pixels);
}

TEST_F(Images, DividedImageCutsCellsRowByRow) {
    writeSheet(path("sheet.bmp"), 12, 8);
    int cells[5] = {};
    // Five of the six cells of a 3 x 2 grid are asked for, so the cut fills the top row (0 to 2)
    // and then the first two cells of the second row.
    ASSERT_EQ(loadDividedImage(path("sheet.bmp").c_str(), 5, 3, 2, 4, 4, cells), 0);
    for (int k = 0; k < 5; ++k) {
        int w = 0, h = 0;
        ASSERT_EQ(getImageSize(cells[k], &w, &h), 0);
        // Both sides are checked in one value: 4 wide and 4 high give 4 * 100 + 4 = 404.
        EXPECT_EQ(w * 100 + h, 404);
        // Cells are drawn 10 pixels apart, so the corner checks at +0 and +3 and the empty column
        // at +4 never see a neighbour.
        drawImage(k * 10, 0, cells[k], 1);
        EXPECT_EQ(readTargetPixel(k * 10, 0), kCellColours[k]) << "cell " << k;
        EXPECT_EQ(readTargetPixel(k * 10 + 3, 3), kCellColours[k]) << "cell " << k;
        EXPECT_EQ(readTargetPixel(k * 10 + 4, 0), 0u) << "cell " << k << " too wide";
    }
    // The cells share one texture, which lives on while any cell does.
    releaseHandle(cells[0]);
    // Clearing first means the pixel can only come from cell 4 drawn after cell 0's release.
    clearDrawTarget();
    drawImage(0, 0, cells[4], 1);
    EXPECT_EQ(readTargetPixel(1, 1), kCellColours[4]);
}

struct BadSheet {
    const char* name;
    int width, height;  // 0: no file at all
    int count;
};

TEST_F(Images, DividedImageFailsWholeOnMissingOrSmallFiles) {
    // The grid needs 3 * 4 = 12 columns and 2 * 4 = 8 rows; 11 or 7 falls one short, and 7 cells
    // overrun the 6 that the grid holds.
    constexpr BadSheet kCases[] = {
        {"missing", 0, 0, 6},
        {"one column short", 11, 8, 6},
        {"one row short", 12, 7, 6},
        {"more cells than the grid", 12, 8, 7},
    };
    for (const BadSheet& c : kCases) {
        const std::string file = path("bad.bmp");
        // Removing the file from the previous case lets the zero-size case really find nothing.
        std::filesystem::remove(file);
        if (c.width > 0) writeSheet(file, c.width, c.height);
        // Each slot is preset to 1, so the loop can prove that a failure writes -1 into every
        // requested slot and hands out no partial cells.
        int cells[7] = {1, 1, 1, 1, 1, 1, 1};
        EXPECT_EQ(loadDividedImage(file.c_str(), c.count, 3, 2, 4, 4, cells), -1) << c.name;
        for (int k = 0; k < c.count; ++k)
            EXPECT_EQ(cells[k], -1) << c.name << " cell " << k;
    }
    EXPECT_EQ(loadImage(path("nothing.png").c_str()), -1);
}

// Failure handles, unknown numbers and released handles are all ignored.
TEST_F(Images, BadHandlesDoNothing) {
    writeImage(path("red.bmp"), 2, 1, {kRed, kRed});
    const int released = loadImage(path("red.bmp").c_str());
    ASSERT_EQ(releaseHandle(released), 0);
    const int reused = loadImage(path("red.bmp").c_str());  // may take the released slot
    ASSERT_GT(reused, 0);
    // The new handle differs from the released one, so `released` stays invalid in the loop below.
    ASSERT_NE(reused, released);

    // The loop covers a failure result, zero, a number never given out, and a released handle.
    for (const int handle : {-1, 0, 12345, released}) {
        drawImage(0, 0, handle, 1);
        drawImageRotated(10, 10, 1.0, 0.5, handle, 1, 1);
        drawImageStretched(0, 0, 20, 20, handle, 1);
        drawImageQuad(0, 0, 20, 0, 20, 20, 0, 20, handle, 1);
        // A failed size query must leave its output alone, and a null height pointer must be
        // accepted.
        int w = 7;
        EXPECT_EQ(getImageSize(handle, &w, nullptr), -1) << handle;
        EXPECT_EQ(w, 7);
        EXPECT_EQ(releaseHandle(handle), -1) << handle;
        // Image and invalid handles are refused by the sound calls as well.
        EXPECT_EQ(playSound(handle, kPlayOnce, 1), -1);
        EXPECT_EQ(stopSound(handle), -1);
        EXPECT_EQ(isSoundPlaying(handle), 0);
        EXPECT_EQ(setSoundVolume(128, handle), -1);
        EXPECT_EQ(setDrawTarget(handle), -1) << handle;
    }
    // None of the draw calls above put anything on the target.
    EXPECT_EQ(readTargetPixel(5, 5), 0u);
    EXPECT_EQ(setDrawTarget(reused), -1);  // a loaded picture is no draw target
    drawImage(0, 0, reused, 1);
    EXPECT_EQ(readTargetPixel(0, 0), 0xFF0000u);
}

TEST_F(Images, SaveScreenWritesTheRectangleAsBmp) {
    drawBox(0, 0, 10, 20, makeColor(0, 0, 255), 1);
    drawBox(10, 0, 30, 20, makeColor(255, 255, 0), 1);
    // The rectangle runs from x 5 to 35, so the file is 30 pixels wide: its column 0 is screen x 5
    // (blue), column 5 is x 10 (yellow), and column 29 is x 34, past the yellow box.
    ASSERT_EQ(saveScreenToFile(5, 0, 35, 20, path("shot.bmp").c_str()), 0);
    SDL_Surface* loaded = SDL_LoadBMP(path("shot.bmp").c_str());
    ASSERT_NE(loaded, nullptr);
    // Converting to ARGB8888 lets the first row be read as 32-bit words with RGB in the low 24
    // bits, whatever format the BMP was saved in.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 30);
    EXPECT_EQ(shot->h, 20);
    const auto* row = static_cast<const uint32_t*>(shot->pixels);
    EXPECT_EQ(row[0] & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(row[5] & 0xFFFFFF, 0xFFFF00u);
    EXPECT_EQ(row[29] & 0xFFFFFF, 0x000000u);
    SDL_FreeSurface(shot);

    const std::string lost = path("no such folder/shot.bmp");
    // The folder does not exist, so the save fails and leaves no file behind.
    EXPECT_EQ(saveScreenToFile(0, 0, 640, 480, lost.c_str()), -1);
    EXPECT_FALSE(std::filesystem::exists(lost));
}

}  // namespace
