#include "resources/kind_image_sets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<KindImageLoadList> everyList() {
    std::vector<KindImageLoadList> lists = {sharedSetImageLoads(0), sharedSetImageLoads(1),
                                            sharedOncePerGameImageLoads()};
    for (int stage = 1; stage <= 11; ++stage)
        lists.push_back(stageImageLoads(stage));
    for (int d = 0; d < kDifficultyCount; ++d)
        lists.push_back(stageDifficultyImageLoads(10, d));
    return lists;
}

int rowsOf(KindImageTable table) {
    switch (table) {
        case KindImageTable::Enemy:
            return kEnemyImageRows;
        case KindImageTable::Part:
            return kPartImageRows;
        case KindImageTable::Bullet:
            return kBulletImageRows;
        default:
            return 2;  // the side sheets come in pairs at most
    }
}

}  // namespace

// The loader indexes the tables with these numbers, so every cell a load fills must exist, and
// every sheet must be cut into at least as many cells as it claims.
TEST(KindImageSets, EveryLoadStaysInsideItsTable) {
    for (const KindImageLoadList& list : everyList()) {
        ASSERT_GT(list.count, 0);
        for (int16_t i = 0; i < list.count; ++i) {
            const KindImageLoad& load = list.loads[i];
            SCOPED_TRACE(load.sheet.path ? load.sheet.path : "(none)");
            EXPECT_GE(load.row, 0);
            EXPECT_LT(load.row, rowsOf(load.table));
            const int cells = load.sheet.path ? load.sheet.count : 1;
            EXPECT_GE(load.column, 0);
            EXPECT_LE(load.column + cells, kKindImageColumns);
            if (!load.sheet.path) continue;
            EXPECT_EQ(std::strncmp(load.sheet.path, "data/", 5), 0);
            EXPECT_GE(load.sheet.count, 1);
            EXPECT_LE(load.sheet.count, load.sheet.cols * load.sheet.rows);
            EXPECT_GT(load.sheet.cellW, 0);
            EXPECT_GT(load.sheet.cellH, 0);
        }
    }
}

// Stage lists exist exactly for stages 1..11; the difficulty loads only for stage 10, each from
// the folder of its own difficulty.
TEST(KindImageSets, StageAndDifficultyListsCoverTheirRanges) {
    EXPECT_EQ(stageImageLoads(0).count, 0);
    EXPECT_EQ(stageImageLoads(12).count, 0);
    EXPECT_EQ(sharedSetImageLoads(2).count, 0);
    EXPECT_EQ(stageDifficultyImageLoads(9, 0).count, 0);
    EXPECT_EQ(stageDifficultyImageLoads(10, kDifficultyCount).count, 0);
    const char* folders[kDifficultyCount] = {"/easy/", "/normal/", "/hard/", "/insane/"};
    for (int d = 0; d < kDifficultyCount; ++d) {
        const KindImageLoadList list = stageDifficultyImageLoads(10, d);
        ASSERT_GT(list.count, 0);
        int attackCells = 0;
        for (int16_t i = 0; i < list.count; ++i) {
            EXPECT_NE(std::string(list.loads[i].sheet.path).find(folders[d]), std::string::npos);
            if (list.loads[i].table == KindImageTable::Part && list.loads[i].row == 32) {
                ++attackCells;
            }
        }
        EXPECT_EQ(attackCells, 4) << folders[d];
    }
}

// A single picture loaded from several lists is one file, so all those loads must agree on its
// size.
TEST(KindImageSets, SinglePicturesAgreeOnTheirSize) {
    std::vector<const ImageSheet*> singles;
    for (const KindImageLoadList& list : everyList()) {
        for (int16_t i = 0; i < list.count; ++i) {
            const ImageSheet& sheet = list.loads[i].sheet;
            if (!sheet.path || sheet.count != 1) continue;
            for (const ImageSheet* seen : singles) {
                if (std::strcmp(seen->path, sheet.path) != 0) continue;
                EXPECT_EQ(seen->cellW, sheet.cellW) << sheet.path;
                EXPECT_EQ(seen->cellH, sheet.cellH) << sheet.path;
            }
            singles.push_back(&sheet);
        }
    }
}
