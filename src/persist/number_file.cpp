/*
 * Reads and writes files that hold one decimal number. readNumberFile reads at most 64 bytes, and
 * parseNumberText accepts only an in-range leading integer. writeNumberFile writes the number and
 * CR LF through writeFileAtomically, so a failed write leaves the old file.
 */
#include "persist/number_file.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "persist/atomic_write.h"
#include "platform/game_folders.h"

namespace {

// A number file is one short line; anything past this is not part of the number.
constexpr size_t kTextCapacity = 64;

}  // namespace

bool parseNumberText(const char* text, size_t length, int64_t minValue, int64_t maxValue,
                     int64_t* out) {
    char copy[kTextCapacity] = {};
    // At most 63 bytes are copied into the zero-filled buffer, so strtoll always finds a
    // terminator, even with unterminated or longer input.
    std::memcpy(copy, text, length < sizeof copy - 1 ? length : sizeof copy - 1);
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(copy, &end, 10);
    // end == copy means no digits were found. ERANGE means the value does not fit in long long.
    if (end == copy || errno == ERANGE || value < minValue || value > maxValue) return false;
    *out = value;
    return true;
}

bool readNumberFile(const char* path, int64_t minValue, int64_t maxValue, int64_t* out) {
    char name[kMaxFilePath];
    std::FILE* file = gameFilePath(path, name, sizeof name) ? std::fopen(name, "rb") : nullptr;
    if (!file) return false;
    char text[kTextCapacity];
    const size_t length = std::fread(text, 1, sizeof text, file);
    std::fclose(file);
    return parseNumberText(text, length, minValue, maxValue, out);
}

bool writeNumberFile(const char* path, int64_t value) {
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%" PRId64 "\r\n", value);
    return writeFileAtomically(path, text, static_cast<size_t>(length));
}
