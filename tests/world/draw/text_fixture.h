// Headless drawing with stand-in font sheets: every cell is a solid colour that names its cell
// and its font, so a pixel at a glyph's centre tells which glyph of which font landed there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless_fixture.h"
#include "platform/platform.h"
#include "world/draw/text.h"

enum class FontTag : uint8_t { None = 0, Large = 0x40, Highlighted = 0x80, Small = 0xC0 };

struct GlyphSeen {
    int cell;  // -1 when nothing was drawn there
    FontTag font;
};

class TextDrawingTest : public HeadlessPlatformTest {
protected:
    void SetUp() override {
        HeadlessPlatformTest::SetUp();
        loadFont("large.png", 20, FontTag::Large, large);
        loadFont("lit.png", 20, FontTag::Highlighted, highlighted);
        loadFont("small.png", 16, FontTag::Small, small);
        setFontSheets(large, highlighted, small);
        clearDrawTarget();
    }
    void TearDown() override {
        setFontSheets(nullptr, nullptr, nullptr);
        HeadlessPlatformTest::TearDown();
    }

    static GlyphSeen glyphAt(int x, int y) {
        const uint32_t pixel = readTargetPixel(x, y);
        if (pixel == 0) return {-1, FontTag::None};
        return {int(pixel >> 16) / 2, FontTag((pixel >> 8) & 0xFF)};
    }

    int32_t large[kFontCells] = {};
    int32_t highlighted[kFontCells] = {};
    int32_t small[kFontCells] = {};

private:
    void loadFont(const char* name, int cell, FontTag tag, int32_t* out) {
        const int width = 16 * cell;
        const int height = 6 * cell;
        std::vector<uint32_t> pixels(size_t(width * height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint32_t index = uint32_t((y / cell) * 16 + x / cell);
                pixels[size_t(y * width + x)] =
                    0xFF000055u | (index * 2) << 16 | uint32_t(tag) << 8;
            }
        }
        writeImage(path(name), width, height, pixels);
        ASSERT_EQ(loadDividedImage(path(name).c_str(), kFontCells, 16, 6, cell, cell, out), 0);
    }
};

// The cell the fonts keep a character in.
inline int cellOf(char c) {
    return c - ' ';
}
