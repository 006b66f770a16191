// libFuzzer target: the staff text reader over "data/end/staff.txt" of any content. Whatever
// the file holds, at most 64 lines are read, every line is a zero-terminated text of at most
// 63 bytes, and reading the same file again gives the same roll.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/game_folders.h"
#include "stages/ending/staff_text.h"

// The game's files lie in the current folder, as in a portable copy of the game.
bool gameFilePath(const char* gamePath, char* out, size_t size) {
    const int length = std::snprintf(out, size, "%s", gamePath);
    return length >= 0 && static_cast<size_t>(length) < size;
}

namespace {

// The file lives in a folder of this process's own, made once and removed at the exit.
char scratch[] = "/tmp/korvanth_fuzz_staff_XXXXXX";

void removeScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

StaffRoll first;
StaffRoll second;

}  // namespace

// Before any input is read: the corpus paths must be given as absolute paths.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!mkdtemp(scratch)) std::abort();
    std::filesystem::create_directories(std::filesystem::path(scratch) / "data" / "end");
    if (chdir(scratch) != 0) std::abort();
    std::atexit(removeScratchFolder);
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
