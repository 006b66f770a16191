/*
 * Starts a headless picture tool in a fixed order: it checks for the two folder arguments, makes
 * the output folder, enters the game folder, starts the platform at 640 by 480 and loads what
 * drawing needs. Every failure prints one line and gives back an empty string.
 */
#include "gallery.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/headless.h"
#include "platform/platform.h"
#include "resources/images.h"
#include "world/math/trig_tables.h"

std::string openGallery(int argc, char** argv, const char* usage) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return {};
    }
    std::error_code error;
    // The absolute path is taken before current_path moves into the game folder, because a
    // relative OUT_DIR would otherwise resolve against the game folder. Through the error_code
    // overloads, failures print instead of throwing.
    const std::string outDir = std::filesystem::absolute(argv[2], error).string();
    if (!error) std::filesystem::create_directories(outDir, error);
    if (!error) std::filesystem::current_path(argv[1], error);
    if (error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.message().c_str());
        return {};
    }
    enableHeadless({});
    if (initLibrary() != 0 || setGraphMode(640, 480, 32, 60) != 0) {
        std::fprintf(stderr, "%s: the headless platform would not start\n", argv[0]);
        return {};
    }
    setTransparentColor(255, 0, 255);
    buildTrigTables();
    loadCommonImages();
    return outDir;
}
