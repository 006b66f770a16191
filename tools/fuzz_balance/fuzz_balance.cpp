// libFuzzer target: the balance reader over "data/balance.txt" of any content. Whatever the
// file holds, every value of the table ends inside the bounds the balance formulas rely on,
// and reading the same file again gives the same table.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "persist/balance.h"
#include "platform/game_folders.h"

// The game's files lie in the current folder, as in a portable copy of the game.
bool gameFilePath(const char* gamePath, char* out, size_t size) {
    const int length = std::snprintf(out, size, "%s", gamePath);
    return length >= 0 && static_cast<size_t>(length) < size;
}

namespace {

// The file lives in a folder of this process's own, made once and removed at the exit.
char scratch[] = "/tmp/korvanth_fuzz_balance_XXXXXX";

void removeScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

}  // namespace

// Before any input is read: the corpus paths must be given as absolute paths.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!mkdtemp(scratch)) std::abort();
    std::filesystem::create_directories(std::filesystem::path(scratch) / "data");
    if (chdir(scratch) != 0) std::abort();
    std::atexit(removeScratchFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    std::FILE* file = std::fopen("data/balance.txt", "wb");
    if (!file) std::abort();
    if (size > 0 && std::fwrite(bytes, 1, size, file) != size) std::abort();
    std::fclose(file);

    loadBalance();
    int32_t first[kBalanceDifficulties][kBalanceValues];
    std::memcpy(first, balanceTable, sizeof first);
    for (const auto& difficulty : balanceTable) {
        for (const int32_t value : difficulty) {
            if (value < kLowestBalanceValue || value > kHighestBalanceValue) std::abort();
        }
    }
    loadBalance();
    if (std::memcmp(first, balanceTable, sizeof first) != 0) std::abort();
    return 0;
}
