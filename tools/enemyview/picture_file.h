// Writing the presented picture of a sheet to its PNG file, named on standard output.
#pragma once

#include <cstdio>
#include <string>

#include "platform/headless.h"

// False, after a line on standard error, when the file cannot be written.
inline bool savePresentedPicture(const std::string& path) {
    if (!headlessSavePresentedPng(path.c_str())) {
        std::fprintf(stderr, "enemyview: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}
