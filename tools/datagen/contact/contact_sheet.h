// Review sheets: every generated picture shown upright as the player sees it, labelled, on
// a few large PNG pages.
#pragma once

#include <string>
#include <vector>

#include "manifest_files.h"

namespace datagen {

// Reads the files from gameDir and writes contact_NN.png pages into outDir; returns the
// number of pages written.
int writeContactSheets(const std::vector<ManifestFile>& files, const std::string& gameDir,
                       const std::string& outDir);

}  // namespace datagen
