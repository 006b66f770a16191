// The size check in front of the image decoder: headers read from the bytes alone, and the
// loader refusing pictures larger than any the game uses before decoding them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/headless_fixture.h"
#include "platform/image_header.h"
#include "platform/platform.h"

namespace {

// Writes value as four bytes starting at offset `at`, most significant byte first when bigEndian
// is set, least significant first otherwise.
void put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value, bool bigEndian) {
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        bytes[at + size_t(i)] = uint8_t(value >> shift);
    }
}

// 33 bytes: the 8-byte signature, the chunk length 13, "IHDR", then the 13-byte body starting with
// big-endian width at 16 and height at 20. The rest of the body and the 4 CRC bytes stay zero.
std::vector<uint8_t> pngStart(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A,
                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    bytes.resize(33);
    put32(bytes, 16, width, true);
    put32(bytes, 20, height, true);
    return bytes;
}

// A BMP file header followed by an info header of infoSize bytes.
std::vector<uint8_t> bmpStart(uint32_t infoSize, int32_t width, int32_t height) {
    // 54 bytes: a 14-byte file header and room for a 40-byte info header. Only the "BM" tag, the
    // info size and the dimensions are filled in.
    std::vector<uint8_t> bytes(54);
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 14, infoSize, false);
    // A 12-byte header stores 16-bit width and height at offsets 18 and 20. Larger headers store
    // 32-bit values at 18 and 22.
    if (infoSize == 12) {
        bytes[18] = uint8_t(width);
        bytes[19] = uint8_t(width >> 8);
        bytes[20] = uint8_t(height);
        bytes[21] = uint8_t(height >> 8);
    } else {
        put32(bytes, 18, uint32_t(width), false);
        put32(bytes, 22, uint32_t(height), false);
    }
    return bytes;
}

TEST(ImageHeader, ReadsTheSizeFromTheFirstBytes) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        ImageFileKind kind;
        int32_t width, height;
    };
    // Lowercasing byte 12 changes the chunk type to "iHDR", which must be refused.
    std::vector<uint8_t> notIhdr = pngStart(64, 32);
    notIhdr[12] = 'i';
    std::vector<uint8_t> truncated = pngStart(64, 32);
    // One byte short of kImageHeaderBytes is too few to read a header from.
    truncated.resize(kImageHeaderBytes - 1);
    const Case cases[] = {
        {"png", pngStart(192, 144), ImageFileKind::kPng, 192, 144},
        {"png claiming 60000 x 60000", pngStart(60000, 60000), ImageFileKind::kPng, 60000, 60000},
        {"png wider than a signed int", pngStart(0x80000000u, 1), ImageFileKind::kUnknown, 0, 0},
        {"png of zero width", pngStart(0, 8), ImageFileKind::kUnknown, 0, 0},
        {"png whose first chunk is not IHDR", notIhdr, ImageFileKind::kUnknown, 0, 0},
        {"png cut short", truncated, ImageFileKind::kUnknown, 0, 0},
        {"bmp", bmpStart(40, 320, 384), ImageFileKind::kBmp, 320, 384},
        {"bmp stored top-down", bmpStart(124, 96, -64), ImageFileKind::kBmp, 96, 64},
        {"bmp with an OS/2 header", bmpStart(12, 1000, 700), ImageFileKind::kBmp, 1000, 700},
        {"bmp of negative width", bmpStart(40, -5, 5), ImageFileKind::kUnknown, 0, 0},
        {"bmp of the most negative height", bmpStart(40, 5, INT32_MIN), ImageFileKind::kUnknown,
         0, 0},
        {"bmp with an unknown header size", bmpStart(8, 5, 5), ImageFileKind::kUnknown, 0, 0},
        {"neither", std::vector<uint8_t>(64, 'G'), ImageFileKind::kUnknown, 0, 0},
    };
    for (const Case& c : cases) {
        const ImageHeader header = readImageHeader(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(header.kind, c.kind) << c.name;
        EXPECT_EQ(header.width, c.width) << c.name;
        EXPECT_EQ(header.height, c.height) << c.name;
    }
}

using ImageSizeLimit = HeadlessPlatformTest;

// A side of exactly kLargestImageSide loads, and one more is refused, both by loadImage and by
// loadDividedImage (0 or -1).
TEST_F(ImageSizeLimit, PicturesLargerThanTheLargestSheetAreRefused) {
    struct Case {
        const char* name;
        int width, height;
        bool loads;
    };
    constexpr Case kCases[] = {
        {"limit.png", kLargestImageSide, 1, true},
        {"limit.bmp", 1, kLargestImageSide, true},
        {"wide.png", kLargestImageSide + 1, 1, false},
        {"tall.bmp", 1, kLargestImageSide + 1, false},
    };
    for (const Case& c : kCases) {
        const std::string file = path(c.name);
        writeImage(file, c.width, c.height,
                   std::vector<uint32_t>(size_t(c.width * c.height), 0xFF00FF00));
        const int image = loadImage(file.c_str());
        EXPECT_EQ(image > 0, c.loads) << c.name;
        int cell = 0;
        EXPECT_EQ(loadDividedImage(file.c_str(), 1, 1, 1, 1, 1, &cell), c.loads ? 0 : -1)
            << c.name;
        // Both handles are released before the next case writes its own file.
        releaseHandle(image);
        releaseHandle(cell);
    }
}

// A damaged file claiming 60000 x 60000 pixels is turned away at its header (a damaged BMP of
// that size would be decoded whole, some 14 GB, so it is left to the header table above); the
// kind comes from the header, not the file name.
TEST_F(ImageSizeLimit, HeaderDecidesBeforeDecoding) {
    // The file holds only the 33 header bytes and no pixel data, so refusing it with -1 shows the
    // size was judged from the header.
    const std::vector<uint8_t> huge = pngStart(60000, 60000);
    std::ofstream(path("huge.png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(huge.data()), std::streamsize(huge.size()));
    EXPECT_EQ(loadImage(path("huge.png").c_str()), -1);

    writeImage(path("real.bmp"), 3, 2, std::vector<uint32_t>(6, 0xFFFF0000));
    // A real BMP given a .png name still loads as 3 x 2: w * 10 + h is 32.
    std::filesystem::rename(path("real.bmp"), path("named wrongly.png"));
    const int image = loadImage(path("named wrongly.png").c_str());
    int w = 0, h = 0;
    EXPECT_EQ(getImageSize(image, &w, &h), 0);
    EXPECT_EQ(w * 10 + h, 32);
}

}  // namespace
