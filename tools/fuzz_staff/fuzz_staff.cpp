// libFuzzer target: the staff text reader over "data/end/staff.txt" of any content. Whatever
// the file holds, at most 64 lines are read, every line is a zero-terminated text of at most
// 63 bytes, and reading the same file again gives the same roll.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz_game_folder.h"
#include "stages/ending/staff_text.h"

namespace {

StaffRoll first;
StaffRoll second;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterScratchGameFolder("data/end");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    std::FILE* file = std::fopen(kStaffTextPath, "wb");
    if (!file) std::abort();
    if (size > 0 && std::fwrite(bytes, 1, size, file) != size) std::abort();
    std::fclose(file);

    // Lines of an earlier input must not show through: start from a roll full of marks.
    std::memset(first.staffLines, 'x', sizeof first.staffLines);
    const int16_t count = readStaffText(kStaffTextPath, first);
    if (count < 0 || count > kStaffLines || count != first.staffLineCount) std::abort();
    for (int line = 0; line < count; ++line) {
        if (std::memchr(first.staffLines[line], 0, kStaffLineBytes) == nullptr) std::abort();
    }
    if (size == 0 && count != 0) std::abort();

    second = StaffRoll{};
    if (readStaffText(kStaffTextPath, second) != count) std::abort();
    for (int line = 0; line < count; ++line) {
        if (std::strcmp(first.staffLines[line], second.staffLines[line]) != 0) std::abort();
    }
    return 0;
}
