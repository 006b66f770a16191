// The image manifest against the generated data tree: every file the game loads is there, in
// the exact case of its path, at the size of the largest cut the game makes of it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/headless_fixture.h"
#include "platform/image_header.h"
#include "resources/image_manifest.h"

namespace {

struct ListedSheet {
    ImageSheet sheet;
    const char* list;
};

std::vector<ListedSheet> allSheets() {
    struct Visit {
        std::vector<ListedSheet>* out;
        const char* list;
    };
    std::vector<ListedSheet> sheets;
    auto collect = [](const ImageSheet& s, void* user) {
        auto* v = static_cast<Visit*>(user);
        v->out->push_back({s, v->list});
    };
    const std::pair<void (*)(ImageSheetVisitor, void*), const char*> lists[] = {
        {forEachCommonImageSheet, "common"},
        {forEachSceneImageSheet, "scene"},
        {forEachKindImageSheet, "kind"},
        {forEachMapImageSheet, "map"},
    };
    for (const auto& [forEach, name] : lists) {
        Visit v{&sheets, name};
        forEach(collect, &v);
    }
    return sheets;
}

}  // namespace

// A cut whose cells cannot fill its grid, or a path outside the data tree, is a typo in the
// tables that the loaders would only show as missing pictures. The loader refuses pictures
// larger than the largest sheet, so no sheet may outgrow that limit, and the limit is no looser
// than the largest sheet needs.
TEST(ImageManifest, EveryCutIsWellFormed) {
    int largestSide = 0;
    for (const ListedSheet& e : allSheets()) {
        const ImageSheet& s = e.sheet;
        SCOPED_TRACE(std::string(e.list) + ": " + s.path);
        EXPECT_EQ(std::string(s.path).rfind("data/", 0), 0u);
        EXPECT_GT(s.cellW, 0);
        EXPECT_GT(s.cellH, 0);
        EXPECT_GE(s.count, 1);
        EXPECT_LE(s.count, s.cols * s.rows);
        EXPECT_GT(s.count, (s.rows - 1) * s.cols);  // no empty last row
        largestSide = std::max({largestSide, s.cols * s.cellW, s.rows * s.cellH});
    }
    EXPECT_EQ(largestSide, kLargestImageSide);
}

using ImageTree = HeadlessPlatformTest;

// Each load the game makes succeeds through the platform layer and yields cells of the listed
// size; the file itself is exactly as large as the largest cut made of it.
TEST_F(ImageTree, EveryManifestLoadSucceedsAndFilesHaveTheirLargestCutSize) {
    const std::string game = KORVANTH_GAME_DIR;
    if (!std::filesystem::exists(std::filesystem::path(game) / "data"))
        GTEST_SKIP() << "no data tree in this build";
    std::map<std::string, std::pair<int, int>> largest;
    for (const ListedSheet& e : allSheets()) {
        const ImageSheet& s = e.sheet;
        auto& size = largest[s.path];
        if (s.cols * s.cellW * s.rows * s.cellH > size.first * size.second)
            size = {s.cols * s.cellW, s.rows * s.cellH};
    }
    std::vector<int> cells;
    for (const ListedSheet& e : allSheets()) {
        const ImageSheet& s = e.sheet;
        SCOPED_TRACE(std::string(e.list) + ": " + s.path);
        const std::string file = game + "/" + s.path;
        SDL_Surface* picture = IMG_Load(file.c_str());
        ASSERT_NE(picture, nullptr) << IMG_GetError();
        EXPECT_EQ(picture->w, largest[s.path].first);
        EXPECT_EQ(picture->h, largest[s.path].second);
        SDL_FreeSurface(picture);

        cells.assign(size_t(s.count), 0);
        ASSERT_EQ(
            loadDividedImage(file.c_str(), s.count, s.cols, s.rows, s.cellW, s.cellH, cells.data()),
            0);
        int w = 0, h = 0;
        EXPECT_EQ(getImageSize(cells.back(), &w, &h), 0);
        EXPECT_EQ(w, s.cellW);
        EXPECT_EQ(h, s.cellH);
        for (int handle : cells)
            releaseHandle(handle);
    }
}
