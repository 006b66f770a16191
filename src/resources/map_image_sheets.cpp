// The map chip sheets of the three chip sets and the parallax backdrop sheets.
#include "resources/image_manifest.h"

namespace {

// 512 chips of 32 x 32 in 16 columns; the folders are named after the chip set number.
constexpr ImageSheet chipSheet(const char* path) { return {path, 512, 16, 32, 32, 32}; }
constexpr ImageSheet backdropSheet(const char* path, int16_t rows) {
    return {path, int16_t(16 * rows), 16, rows, 64, 64};
}

constexpr ImageSheet kMapImages[] = {
    chipSheet("data/map/stage01/haikei.bmp"),  chipSheet("data/map/stage01/chikei.bmp"),
    chipSheet("data/map/stage05/haikei.bmp"),  chipSheet("data/map/stage05/chikei.bmp"),
    chipSheet("data/map/stage07/haikei.bmp"),  chipSheet("data/map/stage07/chikei.bmp"),
    backdropSheet("data/map/stage06/mapb.bmp", 16),
    backdropSheet("data/map/stage06/smoke.png", 6),
    backdropSheet("data/map/stage07/mapb.bmp", 16),
    backdropSheet("data/map/stage07/mapb2.bmp", 16),
};

}  // namespace

void forEachMapImageSheet(ImageSheetVisitor visit, void* user) {
    for (const ImageSheet& sheet : kMapImages) visit(sheet, user);
}
