// The rules a stage map must follow to be played to its end, each broken once.
#include <gtest/gtest.h>

#include <string>

#include "stage_compile.h"
#include "stage_source.h"

namespace {

// A stage 1 that follows them: the runway loop with the checkpoint past it, the mid-boss, the
// boss before its arena loop, and the stop after it.
const std::string kRunway = "loop 0 23\ncheckpoint 24\n";
// The mid-boss stands between the runway's end at column 23 and the boss at 140.
const std::string kMidBoss = "enemy 60 17 kind=190\n";
// The boss stands at row 10, above the row 17 the refused 'below the centre' case uses, and at
// column 140, before the arena loop opens at 150; column 175 puts it past that loop's end at 173.
const std::string kBoss = "enemy 140 10 kind=184\n";
// The stop at 180 leaves 260 - 1 - 180 = 79 map columns after it, more than the 72 the compiler
// demands.
const std::string kArena = "loop 150 173\ntarget 160\nstop 180\n";
// Stage 4: the first boss's fall lets its basin go, the second boss is met past it.
const std::string kBasin = "loop 100 123\nloop 150 173\ntarget 160\nstop 180\n";
// Row 17, the row refused for the stage 1 boss, yet the playable stage 4 case expects this one to
// compile.
const std::string kSecondBoss = "enemy 140 17 kind=233\n";
const std::string kOrbitBoss = "enemy 140 10 kind=32\n";

std::string stage(int number, const std::string& body) {
    // 'fill' fails at parse time unless the stage's chip set has a surface of this name; the stage
    // 5 case writes its own header with 'soil' instead.
    const std::string surface = number >= 7 ? "deck" : "grass";  // the chip set's own
    return "stage " + std::to_string(number) + "\nsize 260 35\nfill " + surface + "\nstart 0\n" +
           body;
}

std::string compileError(const std::string& text) {
    SourceKind kind;
    StageDraft draft;
    BackdropDraft backdrop;
    std::string error;
    // A parse failure gets the prefix 'parse: ', so it never equals the empty string a passing
    // case needs and never matches a compile message piece.
    if (!parseSource(text, kind, draft, backdrop, error)) return "parse: " + error;
    CompiledMap map;
    // The draft goes through the whole compile, so both Builder errors and checkStageRules errors
    // reach the test.
    return compileStage(draft, map, error) ? "" : error;
}

// Each case breaks one rule of an otherwise playable map, and the expected piece names the source
// line at fault where there is one.
TEST(StageChecks, MapsThatCannotBePlayedToTheEndAreRefused) {
    const struct {
        const char* what;
        std::string text;
        const char* error;  // a piece of the message; empty: compiles
    } cases[] = {
        {"a playable stage 1", stage(1, kRunway + kMidBoss + kBoss + kArena), ""},
        {"a fragment without a stop", stage(1, "loop 4 6\nenemy 5 4 kind=0\n"), ""},
        {"the mid-boss outside its layer",
         stage(1, kRunway + "enemy 60 17 kind=38\n" + kBoss + kArena),
         "line 7: the mid-boss is placed with kind=190"},
        {"the boss as decoration",
         stage(1, kRunway + kMidBoss + "enemy 140 10 kind=1024\n" + kArena),
         "line 8: a boss cannot stand in the decoration layer"},
        {"the boss below the centre",
         stage(1, kRunway + kMidBoss + "enemy 140 17 kind=184\n" + kArena),
         "line 8: the boss starts above the centre row"},
        {"the boss past its loop",
         stage(1, kRunway + kMidBoss + "enemy 175 10 kind=184\n" + kArena),
         "line 8: a stage target past the end of loop 2"},
        {"a target marker too many", stage(1, kRunway + kMidBoss + kBoss + "target 161\n" + kArena),
         "2 target markers for 1 placed stage targets"},
        {"a runway too short", stage(1, "loop 0 15\ncheckpoint 16\n" + kMidBoss + kBoss + kArena),
         "line 5: stage 1 opens on a runway"},
        {"the checkpoint off the runway's end",
         stage(1, "loop 0 23\ncheckpoint 30\n" + kMidBoss + kBoss + kArena),
         "line 6: the first checkpoint sits just past the runway (column 24)"},
        {"a train's engine outside its layer",
         "stage 5\nsize 260 35\nfill soil\nstart 0\nenemy 40 17 kind=188\n",
         "line 5: a train's engine is placed with kind=36"},
        {"a loop no target lets go", stage(2, "loop 150 173\nstop 180\n"),
         "line 6: the stop lies past a loop that nothing lets go"},
        {"stage 2's walking boss is its target", stage(2, "enemy 140 15 kind=32\n" + kArena), ""},
        {"stage 2 without its boss", stage(2, kArena), "1 target markers for 0 placed"},
        {"a playable stage 4", stage(4, kBasin + "enemy 90 10 kind=184\n" + kSecondBoss), ""},
        {"stage 4's first boss past its basin",
         stage(4, kBasin + "enemy 130 10 kind=184\n" + kSecondBoss),
         "line 5: the boss whose fall lets this loop go"},
        {"a boss inside its loop", stage(4, kBasin + "enemy 105 10 kind=184\n" + kSecondBoss),
         "line 9: a boss inside a loop would come again"},
        {"stage 4 without its second boss", stage(4, kBasin + "enemy 90 10 kind=184\n"),
         "1 target markers for 0 placed stage targets"},
        {"stage 7 with its keepers",
         stage(7,
               "checkpoint 0\nenemy 1 0 kind=3 restart\ncheckpoint 90\n"
               "enemy 95 0 kind=3 restart\n" +
                   kOrbitBoss + kArena),
         ""},
        {"a stage 7 checkpoint without its keeper",
         stage(7,
               "checkpoint 0\nenemy 1 0 kind=3 restart\ncheckpoint 90\n"
               "enemy 95 0 kind=3\n" +
                   kOrbitBoss + kArena),
         "line 7: a checkpoint of stage 7 needs the keeper in view"},
    };
    for (const auto& c : cases) {
        // Ties each failed expectation to the case's description.
        SCOPED_TRACE(c.what);
        const std::string error = compileError(c.text);
        if (std::string(c.error).empty()) {
            EXPECT_EQ(error, "");
        } else {
            // Only a substring is matched, so a message may carry more after the piece; the full
            // error is printed when the piece is missing.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

}  // namespace
