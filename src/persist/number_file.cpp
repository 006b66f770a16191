#include "persist/number_file.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

bool readNumberFile(const char* path, int64_t minValue, int64_t maxValue, int64_t* out) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    char text[64] = {};
    const size_t length = std::fread(text, 1, sizeof(text) - 1, file);
    std::fclose(file);
    text[length] = '\0';

    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text || errno == ERANGE || value < minValue || value > maxValue) return false;
    *out = value;
    return true;
}

void writeNumberFile(const char* path, int64_t value) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return;
    std::fprintf(file, "%" PRId64 "\r\n", value);
    std::fclose(file);
}
