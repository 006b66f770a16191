// libFuzzer target: the replay reader takes any byte string as a file. It either refuses it
// and leaves the buffer alone, or loads it: byte 0 a difficulty 0..3, the file's bytes after it
// up to the end of the buffer, zeros past the end of the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "persist/replay_files.h"

namespace {

uint8_t buffer[kReplayBufferSize];
uint8_t untouched[kReplayBufferSize];
const uint8_t zeros[kReplayBufferSize] = {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size == 0) return 0;  // fmemopen refuses an empty buffer
    if (untouched[0] == 0) std::memset(untouched, 0xA5, sizeof untouched);
    std::memcpy(buffer, untouched, sizeof buffer);
    std::FILE* file = fmemopen(const_cast<uint8_t*>(bytes), size, "rb");
    if (!file) return 0;
    int32_t length = -1;
    const ReplayRead read = readReplayStream(file, buffer, length);
    std::fclose(file);

    if (read != ReplayRead::kLoaded) {
        if (std::memcmp(buffer, untouched, sizeof buffer) != 0) std::abort();
        return 0;
    }
    if (buffer[0] > 3) std::abort();
    const size_t kept = size < kReplayBufferSize ? size : kReplayBufferSize;
    if (length != static_cast<int32_t>(kept)) std::abort();
    if (std::memcmp(buffer, bytes, kept) != 0) std::abort();
    if (std::memcmp(buffer + kept, zeros, kReplayBufferSize - kept) != 0) std::abort();
    return 0;
}
