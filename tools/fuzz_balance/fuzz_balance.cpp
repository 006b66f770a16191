// libFuzzer target: the balance reader over "data/balance.txt" of any content. Whatever the
// file holds, every value of the table ends inside the bounds the balance formulas rely on,
// and reading the same file again gives the same table.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "persist/balance.h"
#include "fuzz_game_folder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterScratchGameFolder("data");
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
