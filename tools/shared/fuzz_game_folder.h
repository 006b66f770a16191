// For the fuzz targets of the game's file readers: the game's files lie in the current folder,
// as in a portable copy of the game, and that folder is a scratch folder of the process's own,
// made before the first input and removed at the exit. Include it in the target's one source
// file: it defines the game's path function for the reader under test.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/game_folders.h"

bool gameFilePath(const char* gamePath, char* out, size_t size) {
    const int length = std::snprintf(out, size, "%s", gamePath);
    return length >= 0 && static_cast<size_t>(length) < size;
}

namespace fuzz_game_folder {
inline char scratch[] = "/tmp/korvanth_fuzz_XXXXXX";

inline void removeScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}
}  // namespace fuzz_game_folder

// Makes the scratch folder with `subfolder` in it and moves into it; aborts when it cannot.
// Corpus paths must therefore be given as absolute paths.
inline void enterScratchGameFolder(const char* subfolder) {
    if (!mkdtemp(fuzz_game_folder::scratch)) std::abort();
    std::filesystem::create_directories(std::filesystem::path(fuzz_game_folder::scratch) /
                                        subfolder);
    if (chdir(fuzz_game_folder::scratch) != 0) std::abort();
    std::atexit(fuzz_game_folder::removeScratch);
}
