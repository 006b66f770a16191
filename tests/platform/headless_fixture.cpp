// A 640 x 480 headless library and a scratch folder per test; tiny images written by SDL.
#include "platform/headless_fixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// config() is read before initLibrary(), so a fixture that overrides it (NoPixels does) changes
// the mode for the whole test. The scratch folder is named by process id and test name.
void HeadlessPlatformTest::SetUp() {
    enableHeadless(config());
    ASSERT_EQ(initLibrary(), 0);
    ASSERT_EQ(setGraphMode(640, 480, 32, 60), 0);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             ("korvanth_platform_" + std::to_string(getpid()) + "_" + test->name());
    std::filesystem::create_directories(folder);
}

// Ends the library before leaving headless mode, the reverse of SetUp, and then deletes the
// scratch folder.
void HeadlessPlatformTest::TearDown() {
    endLibrary();
    disableHeadless();
    std::filesystem::remove_all(folder);
}

// Callers pass 0xAARRGGBB values. SDL only borrows the pixel memory given to a surface made from
// existing pixels, so the local copy outlives the surface, which is freed before the copy goes.
void writeImage(const std::string& path, int w, int h, const std::vector<uint32_t>& pixels) {
    ASSERT_EQ(pixels.size(), size_t(w * h));
    std::vector<uint32_t> copy = pixels;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    // A name must be longer than ".png" itself to count as PNG. Anything else is saved as BMP.
    const bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
    const int result =
        png ? IMG_SavePNG(surface, path.c_str()) : SDL_SaveBMP(surface, path.c_str());
    SDL_FreeSurface(surface);
    ASSERT_EQ(result, 0) << SDL_GetError();
}

::testing::AssertionResult colourNear(uint32_t actual, uint32_t expected, int tolerance) {
    // Shifts 0, 8 and 16 compare blue, green and red, and the top byte is ignored. For example,
    // 0x964B32 against 0x974A33 differs by 1 in each channel and passes the default tolerance of
    // 2.
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = int(actual >> shift) & 0xFF;
        const int e = int(expected >> shift) & 0xFF;
        if (std::abs(a - e) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof(text), "%06X is not %06X", actual, expected);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}
