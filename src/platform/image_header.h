// The picture size a BMP or PNG file declares in its header, read before anything is decoded so
// that a damaged or hostile file cannot make the loader allocate gigabytes.
#pragma once

#include <cstddef>
#include <cstdint>

enum class ImageFileKind : uint8_t { kUnknown, kBmp, kPng };

struct ImageHeader {
    ImageFileKind kind = ImageFileKind::kUnknown;
    int32_t width = 0;
    int32_t height = 0;
};

// Bytes the header reader needs from the start of a file.
constexpr size_t kImageHeaderBytes = 26;

// The kind and size from the first `size` bytes of a file; kind kUnknown when the bytes are not
// the start of a BMP or PNG file or declare no sensible size.
ImageHeader readImageHeader(const uint8_t* bytes, size_t size);

// The largest picture the loader accepts on either side: the game's largest sheet, the bomb
// blast of 4 x 3 cells of 512 x 512, is 2048 pixels wide.
constexpr int32_t kLargestImageSide = 2048;
