// A scratch game folder for the tools that play the game headless: the writable folders a
// game folder ships with, and the data trees of a real one linked in.
#pragma once

#include <filesystem>

// Makes the folder under /tmp (named after `tool`) and enters it; false when it cannot.
bool enterScratchFolder(const char* tool, const std::filesystem::path& gameFolder,
                        std::filesystem::path& scratch);
