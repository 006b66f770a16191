/*
 * Checks the FMF reader and writer: a written map reads back cell for cell, 8-bit cells read as
 * single bytes, and damaged or oversized images are refused both by parseFmf in memory and by
 * readFmfFile from disk. fmfImage builds raw images so any header field can be set wrong on
 * purpose. Each call passes its own limits, kStageMapLimits or kBackdropLimits.
 */
#include "world/map/fmf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A file image: header fields as given, then `payload` data bytes.
std::vector<uint8_t> fmfImage(const char* magic, uint32_t declared, uint32_t w, uint32_t h,
                              uint8_t layers, uint8_t bits, size_t payload) {
    // The four magic characters open the image without a terminator, and the header comes to 20
    // bytes before the payload.
    std::vector<uint8_t> bytes(magic, magic + 4);
    // Each 32-bit field goes out low byte first, so 1001 becomes E9 03 00 00.
    for (uint32_t v : {declared, w, h})
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(v >> (8 * i)));
    for (uint8_t v : {uint8_t(32), uint8_t(32), layers, bits})
        bytes.push_back(v);
    for (size_t i = 0; i < payload; ++i)
        bytes.push_back(uint8_t(i * 7));
    return bytes;
}

std::string scratchPath(const char* name) {
    return testing::TempDir() + name;
}

TEST(Fmf, WrittenMapReadsBackCellForCell) {
    // dataSize 24 is 3 columns by 2 rows by 2 layers by 2 bytes per 16-bit cell.
    FmfHeader header{3 * 2 * 2 * 2, 3, 2, 32, 32, 2, 16};
    std::vector<uint8_t> data(header.dataSize);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i * 31 + 5);
    const std::string path = scratchPath("roundtrip.fmf");
    ASSERT_TRUE(writeFmfFile(path.c_str(), header, data.data()));

    FmfHeader read{};
    // The buffer is larger than the map and filled with 0xAB, so the last check sees any byte
    // written past dataSize.
    std::vector<uint8_t> buffer(kFmfMaxStageDataBytes, 0xAB);
    ASSERT_TRUE(readFmfFile(path.c_str(), kStageMapLimits, read, buffer.data(), buffer.size()));
    EXPECT_EQ(read.width, 3u);
    EXPECT_EQ(read.height, 2u);
    EXPECT_EQ(read.layerCount, 2);
    EXPECT_EQ(read.bitsPerCell, 16);
    // Layer 1, cell (2, 1) is cell number 1*6 + 1*3 + 2 = 11: bytes 22 and 23, little-endian.
    EXPECT_EQ(fmfCell(read, buffer.data(), 1, 2, 1), data[22] | data[23] << 8);
    EXPECT_EQ(fmfCell(read, buffer.data(), 2, 0, 0), -1);  // a layer the file lacks
    EXPECT_EQ(buffer[header.dataSize], 0xAB);              // nothing past the data
}

TEST(Fmf, EightBitCellsReadAsBytes) {
    const auto bytes = fmfImage("FMF_", 4, 2, 2, 1, 8, 4);
    FmfHeader header{};
    uint8_t data[4];
    ASSERT_TRUE(parseFmf(bytes.data(), bytes.size(), kBackdropLimits, header, data, sizeof data));
    // Layer 0, cell (1, 1) of a 2-wide grid is cell 3, found after the 20-byte header.
    EXPECT_EQ(fmfCell(header, data, 0, 1, 1), bytes[20 + 3]);
}

struct BadFile {
    const char* what;
    std::vector<uint8_t> bytes;
};

TEST(Fmf, RefusesDamagedOrOversizedFiles) {
    auto cut = [](std::vector<uint8_t> v, size_t n) {
        v.resize(n);
        return v;
    };
    const BadFile cases[] = {
        {"empty file", {}},
        {"header cut at 19 bytes", cut(fmfImage("FMF_", 4, 2, 2, 1, 8, 4), 19)},
        {"wrong magic", fmfImage("FMF ", 4, 2, 2, 1, 8, 4)},
        {"data shorter than declared", fmfImage("FMF_", 8, 2, 2, 1, 16, 7)},
        {"width over 1000", fmfImage("FMF_", 1001 * 1, 1001, 1, 1, 8, 1001)},
        {"height over 35", fmfImage("FMF_", 36, 1, 36, 1, 8, 36)},
        {"12 bits per cell", fmfImage("FMF_", 4, 2, 2, 1, 12, 4)},
        {"declared size too small", fmfImage("FMF_", 3, 2, 2, 1, 8, 4)},
        {"declared size too large", fmfImage("FMF_", 5, 2, 2, 1, 8, 5)},
        {"more layers than the buffer holds",
         fmfImage("FMF_", 1000 * 35 * 7 * 2, 1000, 35, 7, 16, 1000 * 35 * 7 * 2)},
    };
    // The last case declares 1000 x 35 x 7 x 2 = 490000 bytes, which must exceed this buffer for
    // that case to be refused.
    std::vector<uint8_t> buffer(kFmfMaxStageDataBytes);
    // Each case goes through parseFmf and then, written to disk, through readFmfFile, so both
    // paths must refuse it.
    for (const BadFile& c : cases) {
        FmfHeader header{};
        EXPECT_FALSE(parseFmf(c.bytes.data(), c.bytes.size(), kStageMapLimits, header,
                              buffer.data(), buffer.size()))
            << c.what;
        const std::string path = scratchPath("bad.fmf");
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // An empty case writes nothing and leaves a zero-length file.
        if (!c.bytes.empty()) std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
        std::fclose(f);
        EXPECT_FALSE(
            readFmfFile(path.c_str(), kStageMapLimits, header, buffer.data(), buffer.size()))
            << c.what;
    }
}

TEST(Fmf, BackdropLimitsRefuseAStageSizedGrid) {
    FmfHeader header{};
    // At 1792 bytes the buffer holds both refused grids (924 and 928 bytes), so only the width and
    // height limits can refuse them.
    uint8_t data[64 * 28];
    const auto wide = fmfImage("FMF_", 33 * 28, 33, 28, 1, 8, 33 * 28);
    EXPECT_FALSE(parseFmf(wide.data(), wide.size(), kBackdropLimits, header, data, sizeof data));
    const auto tall = fmfImage("FMF_", 32 * 29, 32, 29, 1, 8, 32 * 29);
    EXPECT_FALSE(parseFmf(tall.data(), tall.size(), kBackdropLimits, header, data, sizeof data));
    const auto fits = fmfImage("FMF_", 32 * 28, 32, 28, 1, 8, 32 * 28);
    EXPECT_TRUE(parseFmf(fits.data(), fits.size(), kBackdropLimits, header, data, sizeof data));
}

TEST(Fmf, MissingFileIsRefused) {
    FmfHeader header{};
    uint8_t data[4];
    EXPECT_FALSE(readFmfFile(scratchPath("no_such_map.fmf").c_str(), kStageMapLimits, header, data,
                             sizeof data));
}

}  // namespace
