// libFuzzer target: the stage-map reader must refuse or accept any byte string without
// reading or writing outside its buffers, under both the stage and the backdrop limits.
#include <cstddef>
#include <cstdint>

#include "world/map/fmf.h"

namespace {

uint8_t stageData[kFmfMaxStageDataBytes];

void readAllCells(const FmfHeader& header) {
    volatile int32_t sink = 0;
    for (int layer = 0; layer <= header.layerCount; ++layer)
        for (uint32_t y = 0; y < header.height; ++y)
            for (uint32_t x = 0; x < header.width; ++x)
                sink = sink + fmfCell(header, stageData, layer, x, y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FmfHeader header{};
    if (parseFmf(bytes, size, kStageMapLimits, header, stageData, sizeof stageData))
        readAllCells(header);
    // The backdrop reader gets a buffer of exactly its largest grid, two 16-bit layers.
    static uint8_t backdrop[32 * 28 * 2 * 2];
    FmfHeader small{};
    parseFmf(bytes, size, kBackdropLimits, small, backdrop, sizeof backdrop);
    return 0;
}
