/*
 * Makes a uniquely named folder under /tmp, creates the writable subfolders in it, links in the
 * game's data trees by absolute path, and then changes into it.
 */
#include "scratch_folder.h"

#include <unistd.h>

#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

bool enterScratchFolder(const char* tool, const fs::path& gameFolder, fs::path& scratch) {
    std::string pattern = std::string("/tmp/") + tool + "_XXXXXX";
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable, terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) return false;
    // Set before anything else, so the caller holds the path even when a later step fails.
    scratch = name.data();
    std::error_code error;
    for (const char* folder : {"Option/sav", "replay", "ScreenShots"})
        fs::create_directories(scratch / folder, error);
    for (const char* tree : {"data", "data_noenc"})
        fs::create_directory_symlink(fs::absolute(gameFolder / tree), scratch / tree, error);
    return !error && chdir(scratch.c_str()) == 0;
}
