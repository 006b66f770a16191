#include "persist/number_file.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "platform/game_folders.h"

bool readNumberFile(const char* path, int64_t minValue, int64_t maxValue, int64_t* out) {
    char name[kMaxFilePath];
    std::FILE* file = gameFilePath(path, name, sizeof name) ? std::fopen(name, "rb") : nullptr;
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
    char name[kMaxFilePath];
    std::FILE* file = gameFilePath(path, name, sizeof name) ? std::fopen(name, "wb") : nullptr;
    if (!file) return;
    std::fprintf(file, "%" PRId64 "\r\n", value);
    std::fclose(file);
}
