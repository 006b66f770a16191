/*
 * Reads and writes FMF map files: a 20-byte little-endian header, then width x height x layers
 * cells of one or two bytes each, stored layer by layer, row by row. parseFmf works on an image in
 * memory and readFmfFile on a file, and both go through decodeHeader, which refuses the header
 * before any layer byte is copied, so the caller's fixed buffer is never overrun. fmfCell then
 * indexes the copied data with the accepted header, and writeFmfFile emits the same layout.
 */
#include "world/map/fmf.h"

#include <cstdio>
#include <cstring>

namespace {

// Assembled byte by byte, so the result does not depend on the host's byte order.
uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void writeU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

// Checks the header against the limits and the buffer; the layer data is not looked at.
bool decodeHeader(const uint8_t* bytes, const FmfLimits& limits, size_t capacity,
                  FmfHeader& header) {
    // `bytes` must hold kFmfHeaderBytes; both callers ensure this. The fields sit at offsets 4, 8
    // and 12, then single bytes at 16 to 19.
    if (std::memcmp(bytes, "FMF_", 4) != 0) return false;
    header.dataSize = readU32(bytes + 4);
    header.width = readU32(bytes + 8);
    header.height = readU32(bytes + 12);
    header.chipWidth = bytes[16];
    header.chipHeight = bytes[17];
    header.layerCount = bytes[18];
    header.bitsPerCell = bytes[19];
    if (header.width > limits.maxWidth || header.height > limits.maxHeight) return false;
    if (header.bitsPerCell != 8 && header.bitsPerCell != 16) return false;
    // Width and height are bounded above, so the product cannot overflow 64 bits.
    const uint64_t expected =
        uint64_t(header.width) * header.height * header.layerCount * (header.bitsPerCell / 8);
    // Example: 1000 x 35 cells, 6 layers, 16 bits gives 420000, which must equal the declared size
    // and also fit the buffer.
    return expected == header.dataSize && expected <= capacity;
}

}  // namespace

bool parseFmf(const uint8_t* bytes, size_t size, const FmfLimits& limits, FmfHeader& header,
              uint8_t* data, size_t capacity) {
    if (size < kFmfHeaderBytes || !decodeHeader(bytes, limits, capacity, header)) return false;
    // The subtraction cannot wrap, because size was checked against the header length first.
    if (size - kFmfHeaderBytes < header.dataSize) return false;
    std::memcpy(data, bytes + kFmfHeaderBytes, header.dataSize);
    return true;
}

bool readFmfFile(const char* path, const FmfLimits& limits, FmfHeader& header, uint8_t* data,
                 size_t capacity) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    uint8_t head[kFmfHeaderBytes];
    // The short-circuit order matters: layer bytes are read only after the header passed, when
    // dataSize is already known to fit `capacity`.
    bool ok = std::fread(head, 1, sizeof head, file) == sizeof head &&
              decodeHeader(head, limits, capacity, header) &&
              std::fread(data, 1, header.dataSize, file) == header.dataSize;
    std::fclose(file);
    return ok;
}

int32_t fmfCell(const FmfHeader& header, const uint8_t* data, int layer, uint32_t x, uint32_t y) {
    if (layer < 0 || layer >= header.layerCount) return -1;
    // Index order is layer, then row, then column. Example: width 1000, height 35, layer 1, y 2, x
    // 5 gives (35 + 2) * 1000 + 5 = 37005; a 16-bit cell reads bytes 74010 and 74011.
    const size_t index = (size_t(layer) * header.height + y) * header.width + x;
    if (header.bitsPerCell == 8) return data[index];
    return int32_t(data[2 * index]) | int32_t(data[2 * index + 1]) << 8;
}

bool writeFmfFile(const char* path, const FmfHeader& header, const uint8_t* data) {
    uint8_t head[kFmfHeaderBytes];
    std::memcpy(head, "FMF_", 4);
    writeU32(head + 4, header.dataSize);
    writeU32(head + 8, header.width);
    writeU32(head + 12, header.height);
    head[16] = header.chipWidth;
    head[17] = header.chipHeight;
    head[18] = header.layerCount;
    head[19] = header.bitsPerCell;
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    bool ok = std::fwrite(head, 1, sizeof head, file) == sizeof head &&
              std::fwrite(data, 1, header.dataSize, file) == header.dataSize;
    // fclose runs even after a failed write, and a failing close, for instance when flushing
    // buffered data, also makes the result false.
    ok = std::fclose(file) == 0 && ok;
    return ok;
}
