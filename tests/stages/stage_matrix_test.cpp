// The stage handler matrices, cell by cell in the notation of the stage design: "new" for a
// handler of that stage's own, "sN" for stage N's handler of the same kind, "sN/K" for stage
// N's handler of kind K and "-" for no handler.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "stages/stage_dispatch.h"

namespace {

constexpr int kStages = 11;
constexpr int kKinds = 11;  // 24..34

using Row = const char* [kStages];

const Row kEnemyCells[kKinds] = {
    {"new", "new", "new", "new", "new", "new", "new", "new", "new", "new", "new"},  // 24
    {"new", "new", "new", "new", "new", "s3", "new", "new", "s3", "new", "new"},    // 25
    {"new", "new", "new", "new", "s4", "new", "new", "new", "new", "new", "new"},   // 26
    {"new", "new", "new", "new", "new", "new", "new", "new", "new", "new", "new"},  // 27
    {"new", "new", "new", "new", "new", "s3", "new", "new", "new", "new", "-"},     // 28
    {"new", "-", "new", "new", "new", "new", "new", "new", "new", "new", "-"},      // 29
    {"new", "-", "new", "new", "-", "new", "new", "-", "new", "new", "-"},          // 30
    {"new", "-", "new", "-", "-", "new", "new", "-", "new", "new", "-"},            // 31
    {"new", "-", "-", "-", "-", "new", "new", "s6", "-", "-", "-"},                 // 32
    {"-", "-", "-", "-", "-", "new", "new", "new", "-", "-", "-"},                  // 33
    {"-", "-", "-", "-", "-", "new", "new", "s8/33", "-", "-", "-"},                // 34
};

const Row kPartCells[kKinds] = {
    {"new", "new", "new", "new", "new", "new", "new", "new", "new", "new", "new"},  // 24
    {"new", "new", "new", "new", "new", "new", "new", "new", "new", "new", "-"},    // 25
    {"new", "new", "new", "new", "new", "new", "new", "new", "new", "new", "-"},    // 26
    {"new", "new", "new", "new", "new", "new", "new", "new", "new", "new", "-"},    // 27
    {"new", "new", "new", "new", "new", "new", "new", "new", "-", "new", "-"},      // 28
    {"new", "new", "new", "new", "-", "s3", "new", "new", "new", "new", "-"},       // 29
    {"new", "-", "new", "new", "-", "new", "new", "-", "-", "new", "-"},            // 30
    {"new", "-", "new", "new", "-", "new", "new", "-", "new", "new", "-"},          // 31
    {"new", "-", "-", "-", "-", "new", "s7/31", "-", "-", "new", "-"},              // 32
    {"new", "-", "-", "-", "-", "new", "-", "s6", "-", "-", "-"},                   // 33
    {"new", "-", "-", "-", "-", "new", "new", "new", "-", "-", "-"},                // 34
};

// The stages whose own handler a bullet kind 16..24 has.
const std::set<int> kBulletStages[9] = {
    {1, 3, 4, 5, 6, 9, 10}, {9, 10}, {10}, {10}, {10}, {10}, {10}, {10}, {10},
};

// A cell resolved to the kind and stage whose own handler it names; stage 0 for an empty cell.
struct Owner {
    int kind;
    int stage;
};

Owner resolve(const Row* cells, int kind, int stage) {
    const std::string cell = cells[kind - 24][stage - 1];
    if (cell == "new") return {kind, stage};
    if (cell == "-") return {kind, 0};
    const size_t slash = cell.find('/');
    const int otherStage = std::stoi(cell.substr(1, slash));
    const int otherKind = slash == std::string::npos ? kind : std::stoi(cell.substr(slash + 1));
    return resolve(cells, otherKind, otherStage);
}

// Every "new" cell holds a handler no other own cell holds; every shared cell holds exactly the
// handler of the cell it names; every empty cell holds none.
template <typename Handler>
void checkMatrix(const Row* cells, Handler (*lookup)(int32_t, int)) {
    std::set<Handler> own;
    for (int kind = 24; kind <= 34; ++kind) {
        for (int stage = 1; stage <= kStages; ++stage) {
            const Owner owner = resolve(cells, kind, stage);
            const Handler handler = lookup(kind, stage);
            SCOPED_TRACE("kind " + std::to_string(kind) + " stage " + std::to_string(stage));
            if (owner.stage == 0) {
                EXPECT_EQ(handler, nullptr);
            } else if (owner.kind == kind && owner.stage == stage) {
                ASSERT_NE(handler, nullptr);
                EXPECT_TRUE(own.insert(handler).second) << "shared with another own cell";
            } else {
                EXPECT_EQ(handler, lookup(owner.kind, owner.stage));
            }
        }
    }
}

TEST(StageMatrix, EnemyCellsAreAsDesigned) {
    checkMatrix<StageEnemyHandler>(kEnemyCells, &stageEnemyHandler);
}

TEST(StageMatrix, PartCellsAreAsDesigned) {
    checkMatrix<StagePartHandler>(kPartCells, &stagePartHandler);
}

TEST(StageMatrix, BulletKindsHaveTheirStagesOwnHandlers) {
    std::set<StageBulletHandler> own;
    for (int kind = 16; kind <= 24; ++kind) {
        for (int stage = 1; stage <= kStages; ++stage) {
            const StageBulletHandler handler = stageBulletHandler(kind, stage);
            if (kBulletStages[kind - 16].count(stage) == 0) {
                EXPECT_EQ(handler, nullptr) << kind << " in stage " << stage;
            } else {
                ASSERT_NE(handler, nullptr) << kind << " in stage " << stage;
                EXPECT_TRUE(own.insert(handler).second) << kind << " in stage " << stage;
            }
        }
    }
}

// Kinds and stages outside the matrices never index past them.
TEST(StageMatrix, OutsideTheMatrixThereIsNoHandler) {
    const struct {
        int32_t kind;
        int stage;
    } cases[] = {{23, 1}, {35, 1}, {24, 0}, {24, 12}, {-1, 1}, {1000, 5}, {30, -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(stageEnemyHandler(c.kind, c.stage), nullptr) << c.kind << "/" << c.stage;
        EXPECT_EQ(stagePartHandler(c.kind, c.stage), nullptr) << c.kind << "/" << c.stage;
    }
    EXPECT_EQ(stageBulletHandler(15, 1), nullptr);
    EXPECT_EQ(stageBulletHandler(25, 10), nullptr);
    EXPECT_EQ(stageBulletHandler(16, 0), nullptr);
}

}  // namespace
