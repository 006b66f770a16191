// Headless mode: the virtual clock, the frame hook, the presented picture, the "no pixels"
// switch, closing the window and starting the library again.
#include <SDL_image.h>

#include <vector>

#include "platform/headless_fixture.h"
#include "platform/keycodes.h"
#include "platform/platform.h"

namespace {

using Headless = HeadlessPlatformTest;

// What the frame hook saw at each flip, in order.
struct HookRecord {
    std::vector<int> frames;
    std::vector<int32_t> clocks;
    std::vector<uint32_t> presented;
};

// Called once per flip with the frame index. It records the clock and the presented pixel at (5,
// 5), and holds key 200 down only after frame 1.
void recordFrame(int frameIndex, void* user) {
    auto* record = static_cast<HookRecord*>(user);
    record->frames.push_back(frameIndex);
    record->clocks.push_back(getMilliseconds());
    record->presented.push_back(headlessPresentedPixel(5, 5));
    headlessSetKey(200, frameIndex == 1);  // input for the next frame
}

// The clock starts at 0 and each flip adds the default frame period, giving 17, 34 and 51.
TEST_F(Headless, FlipsMoveTheClockAndCallTheHook) {
    HookRecord record;
    headlessSetFrameHook(recordFrame, &record);
    EXPECT_EQ(getMilliseconds(), 0);
    const uint32_t colours[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    for (const uint32_t colour : colours) {
        drawBox(0, 0, 10, 10, colour, 1);
        flipScreen();
    }
    EXPECT_EQ(record.frames, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(record.clocks, (std::vector<int32_t>{17, 34, 51}));
    EXPECT_EQ(record.presented, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF}));
    EXPECT_EQ(headlessFramesPresented(), 3);
    // The hook pressed key 200 at frame 1, and frame 2's hook released it, so it is up after the
    // loop.
    EXPECT_EQ(isKeyDown(200), 0);  // set on frame 1, released on frame 2

    // The delay moves the virtual clock too: 51 + 100 + 9 = 160.
    delayMilliseconds(100);
    headlessAdvanceClock(9);
    EXPECT_EQ(getMilliseconds(), 160);
    EXPECT_EQ(headlessClockMs(), 160);
    // Clears the hook so it no longer points at this test's local record.
    headlessSetFrameHook(nullptr, nullptr);
}

// The presented picture is the back buffer pixel for pixel, and a flip leaves the back buffer
// as it was.
TEST_F(Headless, PresentedPictureIsTheBackBuffer) {
    // Changing the mode resizes both the back buffer and the presented picture.
    ASSERT_EQ(setGraphMode(1024, 768, 32, 60), 0);
    drawBox(1000, 700, 1024, 768, makeColor(0, 0, 255), 1);
    flipScreen();
    EXPECT_EQ(headlessPresentedWidth(), 1024);
    EXPECT_EQ(headlessPresentedHeight(), 768);
    EXPECT_EQ(headlessPresentedPixel(1023, 767), 0x0000FFu);
    EXPECT_EQ(headlessPresentedPixel(999, 767), 0u);
    // Reading outside the presented picture gives 0.
    EXPECT_EQ(headlessPresentedPixel(1024, 0), 0u);
    EXPECT_EQ(readTargetPixel(1023, 767), 0x0000FFu);

    ASSERT_TRUE(headlessSavePresentedPng(path("frame.png").c_str()));
    SDL_Surface* png = IMG_Load(path("frame.png").c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1024);
    EXPECT_EQ(png->h, 768);
    SDL_FreeSurface(png);
    // Saving fails when the folder does not exist.
    EXPECT_FALSE(headlessSavePresentedPng(path("missing/frame.png").c_str()));
}

// Once closed, the window stays closed: every later call returns -1.
TEST_F(Headless, ClosingTheWindowEndsEveryLoop) {
    EXPECT_EQ(processMessages(), 0);
    headlessCloseWindow();
    EXPECT_EQ(processMessages(), -1);
    EXPECT_EQ(processMessages(), -1);
}

// Key codes outside 0 to 255 are ignored, and joypad bits are reported exactly as set. The
// direct-input query fails and fills in hat -1.
TEST_F(Headless, InputComesFromTheCaller) {
    headlessSetKey(kKeyZ, true);
    headlessSetKey(300, true);  // ignored
    headlessSetJoypadBits(0x31);
    uint8_t keys[256] = {};
    getKeyboardState(keys);
    EXPECT_EQ(keys[kKeyZ], 1);
    EXPECT_EQ(isKeyDown(kKeyZ), 1);
    EXPECT_EQ(isKeyDown(-1), 0);
    EXPECT_EQ(getJoypadState(1), 0x31);
    JoypadHatState hats;
    EXPECT_EQ(getJoypadDirectInputState(1, &hats), -1);
    EXPECT_EQ(hats.hats[0], -1);
    headlessReleaseAllKeys();
    EXPECT_EQ(isKeyDown(kKeyZ), 0);
}

// Ending a library that was never started returns -1. Starting an already started library returns
// 0. Each round begins again at one presented frame, and image handles stop being valid once the
// library ends.
TEST(HeadlessRestart, LibraryStartsAndEndsRepeatedly) {
    EXPECT_EQ(endLibrary(), -1);  // never started
    for (int round = 0; round < 3; ++round) {
        enableHeadless({});
        ASSERT_EQ(initLibrary(), 0) << round;
        EXPECT_EQ(initLibrary(), 0);
        const int target = makeDrawableImage(8, 8, 1);
        ASSERT_GT(target, 0);
        drawBox(0, 0, 4, 4, makeColor(255, 0, 0), 1);
        flipScreen();
        EXPECT_EQ(headlessPresentedPixel(1, 1), 0xFF0000u) << round;
        EXPECT_EQ(headlessFramesPresented(), 1);
        EXPECT_EQ(endLibrary(), 0);
        EXPECT_EQ(getImageSize(target, nullptr, nullptr), -1);  // gone with the library
        disableHeadless();
    }
}

// Turns off drawing and sets a 20 ms frame period, through the config() that SetUp reads.
struct NoPixels : HeadlessPlatformTest {
    HeadlessConfig config() const override { return {.noPixels = true, .framePeriodMs = 20}; }
};

// Nothing is drawn, but handles, the clock, the hook and the window still work.
TEST_F(NoPixels, BookkeepingGoesOnWithoutDrawing) {
    int calls = 0;
    // A lambda with no captures converts to the hook's plain function pointer, and the counter is
    // passed as the user pointer.
    headlessSetFrameHook([](int, void* user) { ++*static_cast<int*>(user); }, &calls);
    writeImage(path("red.bmp"), 4, 2, std::vector<uint32_t>(8, 0xFFFF0000));
    const int image = loadImage(path("red.bmp").c_str());
    int w = 0, h = 0;
    ASSERT_EQ(getImageSize(image, &w, &h), 0);
    // w * 100 + h checks both sides at once: 4 x 2 gives 402.
    EXPECT_EQ(w * 100 + h, 402);
    drawBox(0, 0, 10, 10, makeColor(0, 255, 0), 1);
    drawImage(20, 0, image, 1);
    flipScreen();
    flipScreen();
    EXPECT_EQ(readTargetPixel(5, 5), 0u);
    EXPECT_EQ(readTargetPixel(21, 1), 0u);
    EXPECT_EQ(calls, 2);
    // Two flips at 20 ms each give 40.
    EXPECT_EQ(getMilliseconds(), 40);
    EXPECT_EQ(releaseHandle(image), 0);
    headlessSetFrameHook(nullptr, nullptr);
}

}  // namespace
