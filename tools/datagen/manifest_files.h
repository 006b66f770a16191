// The distinct files of the image manifest, each with the cut its file must be painted for.
#pragma once

#include <string>
#include <vector>

#include "resources/image_sheet.h"

namespace datagen {

struct ManifestFile {
    std::string path;
    ImageSheet layout;  // for a file cut twice, the larger cut
};

// Every file of the common, kind, map and scene lists, once each, in first-load order.
std::vector<ManifestFile> collectManifestFiles();

}  // namespace datagen
