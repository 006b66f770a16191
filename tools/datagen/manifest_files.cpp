#include "manifest_files.h"

#include "resources/image_manifest.h"

namespace datagen {

namespace {

void addSheet(const ImageSheet& sheet, void* user) {
    auto& files = *static_cast<std::vector<ManifestFile>*>(user);
    auto area = [](const ImageSheet& s) { return int(s.cols) * s.cellW * s.rows * s.cellH; };
    for (ManifestFile& f : files)
        if (f.path == sheet.path) {
            // The same file cut with two cell sizes: paint it for the larger cut.
            if (area(sheet) > area(f.layout)) f.layout = sheet;
            return;
        }
    files.push_back({sheet.path, sheet});
}

}  // namespace

std::vector<ManifestFile> collectManifestFiles() {
    std::vector<ManifestFile> files;
    forEachCommonImageSheet(addSheet, &files);
    forEachSceneImageSheet(addSheet, &files);
    forEachKindImageSheet(addSheet, &files);
    forEachMapImageSheet(addSheet, &files);
    return files;
}

}  // namespace datagen
