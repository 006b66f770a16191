#include "platform/image_header.h"

#include <cstdlib>

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// The OS/2 1.x header stores 16-bit sizes; every later BMP header 32-bit signed ones.
constexpr uint32_t kBmpCoreHeaderSize = 12;

uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

uint32_t littleEndian32(const uint8_t* p) {
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

uint16_t littleEndian16(const uint8_t* p) {
    return uint16_t(p[1] << 8 | p[0]);
}

// The first chunk of a PNG file is IHDR: width and height as 31-bit big-endian numbers.
ImageHeader pngHeader(const uint8_t* bytes) {
    const bool ihdr = bytes[12] == 'I' && bytes[13] == 'H' && bytes[14] == 'D' && bytes[15] == 'R';
    const uint32_t width = bigEndian32(bytes + 16);
    const uint32_t height = bigEndian32(bytes + 20);
    if (!ihdr || width > INT32_MAX || height > INT32_MAX) return {};
    return {ImageFileKind::kPng, int32_t(width), int32_t(height)};
}

// A negative BMP height means the rows are stored top-down; its size is the same.
ImageHeader bmpHeader(const uint8_t* bytes) {
    const uint32_t infoSize = littleEndian32(bytes + 14);
    if (infoSize == kBmpCoreHeaderSize) {
        return {ImageFileKind::kBmp, littleEndian16(bytes + 18), littleEndian16(bytes + 20)};
    }
    if (infoSize < 16) return {};
    const int32_t width = int32_t(littleEndian32(bytes + 18));
    const int32_t height = int32_t(littleEndian32(bytes + 22));
    if (height == INT32_MIN) return {};
    return {ImageFileKind::kBmp, width, std::abs(height)};
}

}  // namespace

ImageHeader readImageHeader(const uint8_t* bytes, size_t size) {
    if (bytes == nullptr || size < kImageHeaderBytes) return {};
    ImageHeader header;
    bool png = true;
    for (size_t i = 0; i < sizeof kPngSignature; ++i)
        png = png && bytes[i] == kPngSignature[i];
    if (png) {
        header = pngHeader(bytes);
    } else if (bytes[0] == 'B' && bytes[1] == 'M') {
        header = bmpHeader(bytes);
    }
    if (header.width <= 0 || header.height <= 0) return {};
    return header;
}
