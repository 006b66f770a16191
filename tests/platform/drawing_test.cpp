// Pixels drawn on the software renderer: blending, brightness, turning, stretching, quads,
// clipping and off-screen targets.
#include <cmath>

#include "platform/headless_fixture.h"
#include "platform/platform.h"

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kWhite = 0xFFFFFF;

class Drawing : public HeadlessPlatformTest {
protected:
    // A w x h image of one colour.
    int plainImage(const char* name, int w, int h, uint32_t rgb) {
        writeImage(path(name), w, h, std::vector<uint32_t>(size_t(w * h), 0xFF000000 | rgb));
        return loadImage(path(name).c_str());
    }
    // 4 x 4 in quarters: red, green over blue, white. (The software renderer's triangles
    // sample a 2 x 2 texture wrongly, and game images are never that small.)
    int quartersImage() {
        std::vector<uint32_t> pixels(16);
        for (int i = 0; i < 16; ++i) {
            const bool right = i % 4 >= 2;
            const bool bottom = i >= 8;
            pixels[size_t(i)] =
                0xFF000000 | (bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed));
        }
        writeImage(path("quarters.bmp"), 4, 4, pixels);
        return loadImage(path("quarters.bmp").c_str());
    }
};

struct BlendCase {
    const char* name;
    int mode;
    int param;
    uint32_t expected;  // source 0xC83200 over 0x646464
};

// Each case drawn once as a box and once as an image.
TEST_F(Drawing, BlendModesMixSourceAndTarget) {
    constexpr BlendCase kCases[] = {
        {"opaque", kBlendOpaque, 0, 0xC83200},       {"alpha 50%", kBlendAlpha, 128, 0x964B32},
        {"alpha 0", kBlendAlpha, 0, 0x646464},       {"additive full", kBlendAdd, 255, 0xFF9664},
        {"additive half", kBlendAdd, 128, 0xC87D64},
    };
    const int image = plainImage("source.bmp", 4, 4, 0xC83200);
    ASSERT_GT(image, 0);
    for (const BlendCase& c : kCases) {
        for (const bool asImage : {false, true}) {
            setBlendMode(kBlendOpaque, 0);
            drawBox(0, 0, 4, 4, makeColor(100, 100, 100), 1);
            setBlendMode(c.mode, c.param);
            if (asImage) {
                drawImage(0, 0, image, 1);
            } else {
                drawBox(0, 0, 4, 4, makeColor(200, 50, 0), 1);
            }
            EXPECT_TRUE(colourNear(readTargetPixel(1, 1), c.expected))
                << c.name << (asImage ? " image" : " box");
        }
    }
}

TEST_F(Drawing, BrightnessMultipliesImagesAndBoxes) {
    const int white = plainImage("white.bmp", 4, 4, kWhite);
    setDrawBrightness(255, 128, 0);
    drawImage(0, 0, white, 1);
    drawBox(10, 0, 14, 4, makeColor(200, 200, 200), 1);
    EXPECT_TRUE(colourNear(readTargetPixel(1, 1), 0xFF8000));
    EXPECT_TRUE(colourNear(readTargetPixel(11, 1), 0xC86400));
    setDrawBrightness(255, 255, 255);
    drawImage(20, 0, white, 1);
    EXPECT_EQ(readTargetPixel(21, 1), kWhite);
}

struct TurnCase {
    const char* name;
    double radians;
    int mirror;
    int ax, ay;  // a point that must show red
    int bx, by;  // a point that must show blue
};

// A 4 x 2 image, red on its left half and blue on its right, doubled to 8 x 4 around (100, 100).
TEST_F(Drawing, RotatedImagesTurnClockwiseAboutTheirCentre) {
    constexpr TurnCase kCases[] = {
        {"unturned", 0.0, 0, 97, 100, 103, 100},
        {"quarter turn", M_PI / 2, 0, 100, 97, 100, 103},
        {"half turn", M_PI, 0, 103, 100, 97, 100},
        {"mirrored", 0.0, 1, 103, 100, 97, 100},
        {"mirrored quarter turn", M_PI / 2, 1, 100, 103, 100, 97},
    };
    writeImage(path("halves.bmp"), 4, 2,
               {0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF, 0xFFFF0000, 0xFFFF0000, 0xFF0000FF,
                0xFF0000FF});
    const int halves = loadImage(path("halves.bmp").c_str());
    ASSERT_GT(halves, 0);
    for (const TurnCase& c : kCases) {
        clearDrawTarget();
        drawImageRotated(100, 100, 2.0, c.radians, halves, 1, c.mirror);
        EXPECT_EQ(readTargetPixel(c.ax, c.ay), kRed) << c.name;
        EXPECT_EQ(readTargetPixel(c.bx, c.by), kBlue) << c.name;
        EXPECT_EQ(readTargetPixel(100, 108), 0u) << c.name << ": larger than 8 x 4";
    }
}

TEST_F(Drawing, StretchedImageFillsItsRectangleExactly) {
    const int quarters = quartersImage();
    drawImageStretched(10, 10, 50, 30, quarters, 1);
    EXPECT_EQ(readTargetPixel(10, 10), kRed);
    EXPECT_EQ(readTargetPixel(49, 10), kGreen);
    EXPECT_EQ(readTargetPixel(10, 29), kBlue);
    EXPECT_EQ(readTargetPixel(49, 29), kWhite);
    EXPECT_EQ(readTargetPixel(50, 20), 0u);
    EXPECT_EQ(readTargetPixel(30, 30), 0u);
    EXPECT_EQ(readTargetPixel(9, 9), 0u);
}

// Corners given as top-left, top-right, bottom-right, bottom-left of the image.
TEST_F(Drawing, QuadPutsEachImageCornerAtItsPoint) {
    const int quarters = quartersImage();
    drawImageQuad(0, 0, 100, 0, 100, 100, 0, 100, quarters, 1);
    EXPECT_EQ(readTargetPixel(5, 5), kRed);
    EXPECT_EQ(readTargetPixel(95, 5), kGreen);
    EXPECT_EQ(readTargetPixel(5, 95), kBlue);
    EXPECT_EQ(readTargetPixel(95, 95), kWhite);
    EXPECT_EQ(readTargetPixel(101, 50), 0u);

    // Turned upright as the vertical screen mode does: the top edge runs up the left side.
    clearDrawTarget();
    drawImageQuad(200, 300, 200, 200, 300, 200, 300, 300, quarters, 1);
    EXPECT_EQ(readTargetPixel(205, 295), kRed);
    EXPECT_EQ(readTargetPixel(205, 205), kGreen);
    EXPECT_EQ(readTargetPixel(295, 295), kBlue);
    EXPECT_EQ(readTargetPixel(295, 205), kWhite);

    // Brightness and opacity reach the quad's corners as well.
    setDrawBrightness(255, 128, 255);
    setBlendMode(kBlendAlpha, 128);
    drawImageQuad(200, 300, 200, 200, 300, 200, 300, 300, quarters, 1);
    EXPECT_TRUE(colourNear(readTargetPixel(295, 205), 0xFFC0FF));
}

TEST_F(Drawing, DrawAreaClipsEveryDrawAndResetsWithTheTarget) {
    const int white = plainImage("white.bmp", 64, 64, kWhite);
    setDrawArea(10, 10, 20, 20);
    drawBox(0, 0, 640, 480, makeColor(255, 0, 0), 1);
    drawImage(30, 0, white, 1);  // wholly outside
    EXPECT_EQ(readTargetPixel(9, 10), 0u);
    EXPECT_EQ(readTargetPixel(10, 10), kRed);
    EXPECT_EQ(readTargetPixel(19, 19), kRed);
    EXPECT_EQ(readTargetPixel(20, 19), 0u);
    EXPECT_EQ(readTargetPixel(19, 20), 0u);
    EXPECT_EQ(readTargetPixel(35, 5), 0u);

    setDrawTarget(kBackBuffer);
    drawImage(30, 0, white, 1);
    EXPECT_EQ(readTargetPixel(35, 5), kWhite);
}

TEST_F(Drawing, DrawableImageIsATargetAndAnImage) {
    const int target = makeDrawableImage(32, 16, 0);
    ASSERT_GT(target, 0);
    int w = 0, h = 0;
    EXPECT_EQ(getImageSize(target, &w, &h), 0);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 16);

    ASSERT_EQ(setDrawTarget(target), 0);
    EXPECT_EQ(readTargetPixel(0, 0), 0u);  // starts black
    drawBox(0, 0, 16, 16, makeColor(0, 255, 0), 1);
    EXPECT_EQ(readTargetPixel(15, 15), kGreen);
    EXPECT_EQ(readTargetPixel(16, 0), 0u);
    drawImage(0, 0, target, 1);  // an image never draws onto itself

    // Over white: a target without alpha covers with its black, one with alpha lets it show.
    const int clear = makeDrawableImage(32, 16, 1);
    setDrawTarget(kBackBuffer);
    EXPECT_EQ(readTargetPixel(5, 5), 0u);
    drawBox(100, 100, 132, 140, makeColor(255, 255, 255), 1);
    drawImage(100, 100, target, 1);
    drawImage(100, 120, clear, 1);
    EXPECT_EQ(readTargetPixel(105, 105), kGreen);
    EXPECT_EQ(readTargetPixel(120, 105), 0u);
    EXPECT_EQ(readTargetPixel(120, 125), kWhite);

    // Releasing the current target sends drawing back to the back buffer.
    setDrawTarget(target);
    releaseHandle(target);
    drawBox(0, 0, 4, 4, makeColor(0, 0, 255), 1);
    EXPECT_EQ(readTargetPixel(1, 1), kBlue);
}

TEST_F(Drawing, NearestAndBilinearScaling) {
    writeImage(path("pair.bmp"), 2, 1, {0xFF000000, 0xFFFFFFFF});
    const int pair = loadImage(path("pair.bmp").c_str());
    drawImageStretched(0, 0, 64, 1, pair, 1);
    EXPECT_EQ(readTargetPixel(31, 0), 0u);
    EXPECT_EQ(readTargetPixel(32, 0), kWhite);
    setDrawFilter(1);
    drawImageStretched(0, 0, 64, 1, pair, 1);
    const uint32_t middle = readTargetPixel(32, 0);
    EXPECT_GT(middle & 0xFF, 0x20u);
    EXPECT_LT(middle & 0xFF, 0xE0u);
}

}  // namespace
