// Data files read line by line, from a small fixed table of open files.
#include <cstdio>

#include "platform/game_folders.h"
#include "platform/platform.h"

namespace {

constexpr int kMaxOpenFiles = 8;
std::FILE* openFiles[kMaxOpenFiles] = {};

std::FILE* fileOf(int handle) {
    if (handle < 1 || handle > kMaxOpenFiles) return nullptr;
    return openFiles[handle - 1];
}

}  // namespace

int openFile(const char* path) {
    char file[kMaxFilePath];
    if (!gameFilePath(path, file, sizeof file)) return -1;
    for (int slot = 0; slot < kMaxOpenFiles; ++slot) {
        if (openFiles[slot] != nullptr) continue;
        openFiles[slot] = std::fopen(file, "rb");
        return openFiles[slot] != nullptr ? slot + 1 : -1;
    }
    return -1;
}

int readLine(char* buffer, int size, int handle) {
    std::FILE* file = fileOf(handle);
    if (file == nullptr || buffer == nullptr || size <= 0) return -1;
    int kept = 0;
    int c = std::fgetc(file);
    if (c == EOF) {
        buffer[0] = '\0';
        return -1;
    }
    // The part of a long line beyond the buffer is skipped, so the next read starts a new line.
    for (; c != EOF && c != '\n' && c != '\r'; c = std::fgetc(file)) {
        if (kept < size - 1) buffer[kept++] = char(c);
    }
    // A line ends with LF, CR LF or a CR alone (files saved by old Mac editors).
    if (c == '\r') {
        const int next = std::fgetc(file);
        if (next != '\n' && next != EOF) std::ungetc(next, file);
    }
    buffer[kept] = '\0';
    return kept;
}

int closeFile(int handle) {
    std::FILE* file = fileOf(handle);
    if (file == nullptr) return -1;
    std::fclose(file);
    openFiles[handle - 1] = nullptr;
    return 0;
}
