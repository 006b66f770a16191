// The FMF stage-map file format: reading a map into a caller's fixed buffer, and writing one.
#pragma once

#include <cstddef>
#include <cstdint>

// The 20-byte header that precedes the layer data.
struct FmfHeader {
    uint32_t dataSize;  // bytes of layer data after the header
    uint32_t width;     // columns
    uint32_t height;    // rows
    uint8_t chipWidth;  // pixels; informative only
    uint8_t chipHeight;
    uint8_t layerCount;
    uint8_t bitsPerCell;  // 8 or 16
};

// The largest grid a reader accepts. Stage maps and the coarse parallax backdrops have
// different limits; the caller's tables are sized by them.
struct FmfLimits {
    uint32_t maxWidth;
    uint32_t maxHeight;
};

inline constexpr size_t kFmfHeaderBytes = 20;
inline constexpr FmfLimits kStageMapLimits{1000, 35};
inline constexpr FmfLimits kBackdropLimits{32, 28};
inline constexpr int kStageMapLayers = 6;
// Enough for the largest stage map the game uses: 1000 x 35 cells, 6 layers, 16-bit cells.
inline constexpr size_t kFmfMaxStageDataBytes = 1000 * 35 * kStageMapLayers * 2;
// A 16-bit tile cell whose low byte is 16 or more names no chip; this is the one we write.
inline constexpr uint16_t kFmfNoChip = 0xFFFF;

// Validates a whole file image held in memory and copies its layer data into `data`.
// Refuses (false) a short header, a wrong magic, a grid over `limits`, a cell size other than
// 8 or 16 bits, a declared size that differs from W x H x L x cell bytes, a declared size over
// `capacity`, or fewer data bytes than declared. Nothing is written past `capacity`.
bool parseFmf(const uint8_t* bytes, size_t size, const FmfLimits& limits, FmfHeader& header,
              uint8_t* data, size_t capacity);

// Reads the file at `path` with the same checks; false also when it cannot be opened.
bool readFmfFile(const char* path, const FmfLimits& limits, FmfHeader& header, uint8_t* data,
                 size_t capacity);

// The value of cell (x, y) of layer `layer`: one byte or one little-endian word, -1 for a
// layer the file does not have. The caller keeps x and y inside the header's grid.
int32_t fmfCell(const FmfHeader& header, const uint8_t* data, int layer, uint32_t x, uint32_t y);

// Writes header and data (header.dataSize bytes); false when the file cannot be written.
bool writeFmfFile(const char* path, const FmfHeader& header, const uint8_t* data);
