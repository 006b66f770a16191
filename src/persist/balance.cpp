/*
 * Fills the balance table from its defaults and then from a text file. loadBalance copies the
 * defaults first and reads at most 36 lines. Each line from 1 onward maps to a block and a row,
 * and only rows 0..3 carry values. leadingInteger turns a line into an int32 as atoi would,
 * without overflow. storeValue keeps a value only inside the bounds, so a bad value leaves the
 * default in place.
 */
#include "persist/balance.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/platform.h"

int32_t balanceTable[kBalanceDifficulties][kBalanceValues];

namespace {

constexpr int32_t kDefaultBalance[kBalanceDifficulties][kBalanceValues] = {
    {2050, 1525, 1525, 1525, 550, 700},
    {1700, 1350, 1350, 1350, 700, 800},
    {1350, 1175, 1175, 1175, 850, 900},
    {1000, 1000, 1000, 1000, 1000, 1000}};

constexpr int kLastLineRead = 35;
constexpr int kLineBufferSize = 64;

// A value out of bounds keeps its default and is named on stderr.
void storeValue(int lineNumber, int difficulty, int index, int32_t value) {
    // The message names the default because the table cell still holds it from the initial copy.
    if (value < kLowestBalanceValue || value > kHighestBalanceValue) {
        std::fprintf(stderr, "korvanth: data/balance.txt line %d: %d is outside %d..%d, kept %d\n",
                     lineNumber, value, kLowestBalanceValue, kHighestBalanceValue,
                     kDefaultBalance[difficulty][index]);
        return;
    }
    balanceTable[difficulty][index] = value;
}

}  // namespace

int32_t leadingInteger(const char* line) {
    while (std::isspace(static_cast<unsigned char>(*line)))
        ++line;
    const bool negative = *line == '-';
    if (*line == '-' || *line == '+') ++line;
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    while (std::isdigit(static_cast<unsigned char>(*line))) {
        // Capping the magnitude at 2^31 prevents overflow on long digit runs. Once negated, it is
        // exactly the int32 minimum.
        magnitude = std::min(magnitude * 10 + (*line - '0'), kLimit);
        ++line;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void loadBalance() {
    std::memcpy(balanceTable, kDefaultBalance, sizeof(balanceTable));
    const int file = openFile("data/balance.txt");
    if (file == -1) return;
    char line[kLineBufferSize];
    for (int lineNumber = 0; lineNumber <= kLastLineRead; ++lineNumber) {
        if (readLine(line, sizeof(line), file) == -1) break;
        const int block = (lineNumber - 1) / 6;
        const int row = (lineNumber - 1) % 6;
        if (lineNumber >= 1 && block < kBalanceValues && row < kBalanceDifficulties) {
            storeValue(lineNumber, row, block, leadingInteger(line));
        }
    }
    closeFile(file);
}
