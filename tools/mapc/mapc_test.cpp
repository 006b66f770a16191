/*
 * Compiles small stage and backdrop sources in memory by the same parse-then-compile path as main,
 * and compares single cells of the result with values worked out by hand. A stage map has six
 * layers, read here as 0 ground surface, 1 shadow, 2 terrain walls, 3 enemy kinds, 4 solid shapes
 * with markers and event codes, and 5 entry parameters. A stage cell holds a chip as its sheet row
 * in the high byte and its column in the low byte, so chip 66 reads 0x0402. Bad sources are
 * checked by a piece of their error text, which names the source line.
 */
#include <gtest/gtest.h>

#include <string>

#include "stage_compile.h"
#include "stage_source.h"

namespace {

// A tiny stage whose every cell was worked out by hand (see the comments for the reasoning).
constexpr const char* kSmallStage = R"(stage 1
size 8 6
fill grass
paint water rect 2 2 2 1
wall concrete rect 5 1 2 2
block rock 1 4 ur
speed 0 2
mode 7 sky
start 0
checkpoint 3
loop 4 6
enemy 5 2 kind=65 image=3 restart
enemy 1 4 kind=0 image=5 heading=4 edge=place lead=4
enemy 3 4 kind=1000 edge=left heading=0 restart
enemy 2 4 kind=170 heading=0
)";

// Holds what main would report: whether parsing and compiling succeeded, the error text, and the
// map.
struct Compiled {
    bool ok = false;
    std::string error;
    CompiledMap map;
};

// compileBackdrop cannot fail, so a backdrop's ok comes from parsing alone.
Compiled compile(const std::string& text) {
    Compiled result;
    SourceKind kind;
    StageDraft stage;
    BackdropDraft backdrop;
    result.ok = parseSource(text, kind, stage, backdrop, result.error);
    if (result.ok && kind == SourceKind::Stage)
        result.ok = compileStage(stage, result.map, result.error);
    if (result.ok && kind == SourceKind::Backdrop) compileBackdrop(backdrop, result.map);
    return result;
}

// The why text is printed on a mismatch, so a failure says what the value stood for.
struct Cell {
    int layer, column, row;
    uint16_t value;
    const char* why;
};

TEST(Mapc, SmallStageCompilesToHandCheckedCells) {
    // Shadows come from the wall at columns 5..6, rows 1..2, cast half a cell down-left. (4,2)
    // gets the right half, 2 | 8 = 10, and (5,3) the upper half, 1 | 2 = 3. The rock's upper-right
    // quarter shades its own lower-left quarter, 4.
    const Compiled c = compile(kSmallStage);
    ASSERT_TRUE(c.ok) << c.error;
    EXPECT_EQ(c.map.header.width, 8u);
    EXPECT_EQ(c.map.header.height, 6u);
    EXPECT_EQ(c.map.header.layerCount, 6);
    EXPECT_EQ(c.map.header.bitsPerCell, 16);
    // Worked examples. Water at (2,2) has water only east, so mask 2 gives (28 + 2 / 4) x 16 + 2 %
    // 4 = 450 = 0x1C02. At (3,2), mask 8 gives (28 + 2) x 16 = 480 = 0x1E00. Wall (5,1) has wall
    // east and south, mask 2 | 4 = 6. Rock code 33 is index 5 of kPartialShapes, so its chip is 3
    // x 16 + 5.
    const Cell cells[] = {
        {0, 0, 0, 0x000F, "grass surrounded by grass (the map edge counts as same)"},
        {0, 2, 1, 0x000B, "grass with water to the south: rim on the south side"},
        {0, 2, 2, 0x1C02, "animated water, only east is water: mask 2 in row 28"},
        {0, 3, 2, 0x1E00, "animated water, only west is water: mask 8 in row 30"},
        {2, 5, 1, 0x0006, "concrete wall with wall east and south"},
        {2, 6, 2, 0x0009, "concrete wall with wall north and west"},
        {2, 1, 4, 0x0305, "rock upper-right quarter: shape row 3, column 5"},
        {2, 0, 0, 0xFFFF, "no terrain"},
        {1, 4, 1, 0x0008, "shadow in the lower-right quarter, left of the wall"},
        {1, 4, 2, 0x000A, "shadow on the right half"},
        {1, 4, 3, 0x0002, "shadow corner below-left of the wall"},
        {1, 5, 3, 0x0003, "shadow on the upper half below the wall"},
        {1, 6, 3, 0x0001, "shadow in the upper-left quarter of the last column"},
        {1, 5, 1, 0xFFFF, "full walls carry no shadow"},
        {1, 1, 4, 0x0004, "a quarter block shades its own lower-left quarter"},
        {3, 5, 2, 0x0402, "kind 65 as chip 66"},
        {3, 1, 4, 0x0001, "kind 0 as chip 1"},
        {3, 3, 4, 0x3E09, "kind 1000 as chip 1001"},
        {3, 2, 4, 0x0A0B, "kind 170 as chip 171"},
        {3, 0, 0, 0x0000, "no enemy"},
        {4, 0, 0, 0x0402, "speed marker 66 in row 0"},
        {4, 7, 5, 0x020E, "sky mode marker 46 in the last row"},
        {4, 0, 1, 0x0503, "start position 83"},
        {4, 3, 1, 0x0504, "first checkpoint 84"},
        {4, 4, 1, 0x050C, "loop start 92"},
        {4, 6, 3, 0x050D, "loop end 93 below the wall of its column"},
        {4, 5, 2, 0x0B03, "image 3 inside a full block: code 179"},
        {4, 5, 1, 0x0008, "restart flag for the cell below, kept solid: code 8"},
        {4, 1, 4, 0x0D05, "image 5 in an upper-right quarter: code 213"},
        {4, 3, 4, 0x010B, "restart flag of this open cell: code 27"},
        {4, 6, 1, 0x0102, "plain full block 18"},
        {4, 2, 4, 0x0000, "image 0 needs no event code"},
        {5, 5, 2, 0x0008, "right edge, heading 8: 8"},
        {5, 1, 4, 0x0304, "in place with lead 4, heading 4: 3 x 16 + 4 = 52"},
        {5, 3, 4, 0x0C00, "left edge, heading 0: 192"},
        {5, 2, 4, 0x0D00, "parameter 0 written as chip 208"},
        {5, 0, 0, 0xFFFF, "no parameters"},
    };
    // Layer 3 holds kind + 1 as a chip, so 1000 becomes 1001 = 62 x 16 + 9 = 0x3E09. Layer 5 is 16
    // x an edge part + heading, as in 3 x 16 + 4 for place with lead 4.
    for (const Cell& cell : cells)
        EXPECT_EQ(compiledCell(c.map, cell.layer, cell.column, cell.row), cell.value)
            << "layer " << cell.layer << " (" << cell.column << ", " << cell.row
            << "): " << cell.why;
}

TEST(Mapc, RestartFlagsUseEveryNeighbourDirection) {
    // Each enemy's own cell is taken by its image code, so the flag goes to a neighbour:
    // above first, then left, right, below.
    const Compiled c = compile(R"(stage 7
size 5 5
wall hull rect 0 0 5 1
enemy 1 1 kind=3 image=1 restart
enemy 1 2 kind=3 image=1 restart
enemy 3 1 kind=3 image=1 restart
enemy 3 2 kind=3 image=1 restart
enemy 4 2 kind=3 image=1 restart
)");
    ASSERT_TRUE(c.ok) << c.error;
    // Row 0 is hull wall, so (1,1) and (3,1) flag from the solid cell above (8). The cells above
    // (1,2) and (3,2) carry image codes, so the open cell to the left flags them (26). (4,1) is
    // open, giving 11.
    EXPECT_EQ(compiledCell(c.map, 4, 1, 0), chipCell(8));   // solid above (1, 1) flags below
    EXPECT_EQ(compiledCell(c.map, 4, 0, 2), chipCell(26));  // open left of (1, 2) flags right
    EXPECT_EQ(compiledCell(c.map, 4, 3, 0), chipCell(8));   // solid above (3, 1)
    EXPECT_EQ(compiledCell(c.map, 4, 2, 2), chipCell(26));  // open left of (3, 2)
    EXPECT_EQ(compiledCell(c.map, 4, 4, 1), chipCell(11));  // open above (4, 2) flags below
}

TEST(Mapc, MarkersMoveOffWallsIntoOpenCells) {
    // The game reads markers by column, so a walled edge row sends them to an open cell.
    const Compiled c = compile(
        "stage 9\nsize 3 5\nwall hull rect 0 0 3 1\nwall hull rect 0 4 3 1\n"
        "speed 1 3\nmode 1 sky\npath 2 2 4\n");
    ASSERT_TRUE(c.ok) << c.error;
    // Column 1 keeps full block 18 in walled row 0, so the speed and mode markers take rows 1 and
    // 2. Speed 3 becomes 67, as speed 2 became 66 above, and path direction 4 becomes 52.
    EXPECT_EQ(compiledCell(c.map, 4, 1, 0), chipCell(18));
    EXPECT_EQ(compiledCell(c.map, 4, 1, 1), chipCell(67));
    EXPECT_EQ(compiledCell(c.map, 4, 1, 2), chipCell(46));
    EXPECT_EQ(compiledCell(c.map, 4, 2, 2), chipCell(52));
}

// The scroll runs on through the stage end and the tally: the map goes on past the stop.
TEST(Mapc, TheStopMarkerNeedsTheStageEndsRunOfMapAfterIt) {
    const Compiled fits = compile("stage 2\nsize 80 3\nstop 7\n");
    ASSERT_TRUE(fits.ok) << fits.error;
    EXPECT_EQ(compiledCell(fits.map, 4, 7, 1), chipCell(80));
    const Compiled tooClose = compile("stage 2\nsize 80 3\nstart 0\nstop 8\n");
    EXPECT_FALSE(tooClose.ok);
    EXPECT_NE(tooClose.error.find("line 4: the stop marker needs 72 columns"), std::string::npos)
        << tooClose.error;
}

TEST(Mapc, RoundFillsInsideCornersWithQuarterBlocks) {
    // A T of rock: column 2 rows 1..3 and row 2 columns 0..2.
    const Compiled c = compile(
        "stage 2\nsize 4 4\nwall rock rect 2 1 1 3\nwall rock rect 0 2 3 1\n"
        "round rock rect 0 0 4 4\n");
    ASSERT_TRUE(c.ok) << c.error;
    // (1,1) has rock south and east, and (1,3) has rock north and east. (3,1) touches rock only at
    // (2,1), to its west.
    EXPECT_EQ(compiledCell(c.map, 4, 1, 1), chipCell(1));   // walls south and east: lower right
    EXPECT_EQ(compiledCell(c.map, 4, 1, 3), chipCell(33));  // walls north and east: upper right
    EXPECT_EQ(compiledCell(c.map, 4, 3, 1), chipCell(0));   // wall on one side only
}

TEST(Mapc, BackdropRepeatsItsPicture) {
    const Compiled c =
        compile("backdrop 6\nsize 32 12\nlayer 0 picture 16 12\nlayer 1 picture 16 6\n");
    ASSERT_TRUE(c.ok) << c.error;
    EXPECT_EQ(c.map.header.layerCount, 2);
    // Backdrop cells compare as plain chip numbers. (17,11) wraps to picture column 17 mod 16 = 1,
    // and layer 1's six-row picture wraps (20,7) to column 4, row 7 mod 6 = 1.
    EXPECT_EQ(compiledCell(c.map, 0, 17, 11), 11 * 16 + 1);
    EXPECT_EQ(compiledCell(c.map, 1, 20, 7), 1 * 16 + 4);
}

// A cue takes a free cell of its column, here past the enemy of row 0 and the target marker
// that went to row 1; its cue number is the cell's event code.
TEST(Mapc, MusicCuePlacesTheCueKindInAFreeCellOfItsColumn) {
    const Compiled c = compile(
        "stage 1\nsize 4 3\nenemy 2 0 kind=64\ntarget 2\nmusic 2 1 restart\nmusic 3 0\n");
    ASSERT_TRUE(c.ok) << c.error;
    // Column 2 holds the enemy in row 0 and the target in row 1, so the cue lands in row 2.
    const Cell cells[] = {
        {4, 2, 1, chipCell(81), "the target marker"},
        {3, 2, 2, chipCell(88), "the cue's kind code 87 in the last free row"},
        {4, 2, 2, chipCell(97), "cue 1 as event code 97"},
        {4, 1, 2, chipCell(26), "its restart flag from the left neighbour: its own cell is taken"},
        {5, 2, 2, chipCell(8), "entering at the leading edge with the default heading"},
        {3, 3, 0, chipCell(88), "cue 0 in the first row of an empty column"},
        {4, 3, 0, chipCell(0), "cue 0 needs no event code"},
    };
    for (const Cell& cell : cells)
        EXPECT_EQ(compiledCell(c.map, cell.layer, cell.column, cell.row), cell.value)
            << "layer " << cell.layer << " (" << cell.column << ", " << cell.row
            << "): " << cell.why;
}

TEST(Mapc, RejectsBadSourcesNamingTheLine) {
    const struct {
        const char* source;
        const char* expected;
    } cases[] = {
        {"stage 12\nsize 10 35\n", "line 1: stage is 1..11"},
        {"stage 1\nfill grass\n", "line 2: 'size' must come before"},
        {"stage 1\nsize 10 35\nfill deck\n", "line 3: chip set 1 has no surface 'deck'"},
        {"stage 7\nsize 10 35\nwall rock rect 0 0 1 1\n", "line 3: chip set 7 has no wall 'rock'"},
        {"stage 1\nsize 10 35\nenemy 10 3 kind=1\n", "line 3: column 10 outside"},
        {"stage 1\nsize 10 35\nenemy 1 3\n", "line 3: enemy needs kind"},
        {"stage 1\nsize 10 35\nenemy 1 3 kind=4095\n", "line 3: enemy needs kind=0..4094"},
        {"stage 1\nsize 10 35\n\n# kinds 16..21 do nothing\nenemy 1 3 kind=80\n",
         "line 5: unknown kind code 80 (kind 16 has no behaviour)"},
        {"stage 1\nsize 10 35\nenemy 1 3 kind=11\n", "line 3: unknown kind code 11 (kind 35"},
        {"stage 1\nsize 10 35\nenemy 1 3 kind=1035\n", "line 3: unknown kind code 1035"},
        {"stage 1\nsize 10 35\nenemy 1 3 kind=65 image=6\n", "line 3: kind 1 has images 0..5"},
        {"stage 2\nsize 10 35\nenemy 1 3 kind=173 image=3\n", "line 3: kind 13 has images 0..2"},
        {"stage 1\nsize 10 35\nenemy 1 3 kind=87 image=6\n", "line 3: kind 23 has images 0..5"},
        {"stage 1\nsize 10 35\nenemy 1 3 kind=1 heading=16\n", "line 3: heading is 0..15"},
        {"stage 1\nsize 10 35\nenemy 1 3 kind=1 image=-1\n", "line 3: image is 0..15"},
        {"stage 1\nsize 10 35\nenemy 1 3 kind=1 speed=2\n", "line 3: unknown enemy option"},
        {"stage 1\nsize 10 35\nenemy 1 3 kind=1 edge=place lead=3\n", "line 3: lead is even"},
        {"stage 1\nsize 10 35\nenemy 1 3 kind=1 lead=4\n", "line 3: a lead other than 0"},
        {"stage 1\nsize 10 35\nenemy 1 3 kind=1\nenemy 1 3 kind=2\n", "line 4: two enemies"},
        {"stage 1\nsize 10 35\nmusic 3 6\n", "line 3: cue is 0..4 (a track) or 5"},
        {"stage 1\nsize 10 35\nmusic 10 1\n", "line 3: column 10 outside"},
        {"stage 1\nsize 10 35\nmusic 3 1 again\n", "line 3: usage: music COLUMN CUE"},
        {"stage 1\nsize 4 1\nenemy 2 0 kind=64\nmusic 2 0\n", "line 4: no free cell left"},
        {"stage 1\nsize 4 3\npath 1 1 4\npath 1 1 5\n", "line 4: two markers"},
        {"stage 1\nsize 4 3\npath 1 1 16\n", "line 3: path direction is 0..15"},
        {"stage 1\nsize 4 3\nwall concrete rect 0 0 4 3\npath 1 1 2\n",
         "line 4: a path cell must have no wall"},
        {"stage 1\nsize 4 3\nstop 1\ntarget 1\n", "line 4: no open cell"},
        {"stage 1\nsize 4 3\nloop 1 2\nloop 1 2\nloop 1 2\n", "line 5: at most 2 loops"},
        {"stage 1\nsize 4 3\nzigzag 1\n", "line 3: unknown command"},
        {"backdrop 6\nsize 33 12\n", "line 2: a backdrop is 1..32 columns"},
    };
    for (const auto& c : cases) {
        const Compiled result = compile(c.source);
        EXPECT_FALSE(result.ok) << c.source;
        EXPECT_NE(result.error.find(c.expected), std::string::npos)
            << c.source << " gave: " << result.error;
    }
}

}  // namespace
